// The list box class: a column of texts of which the user selects one; under LBS_SORT the
// texts stay in code page byte order, and under LBS_NOTIFY the parent hears of the user's
// selection changes and double clicks (never of the program's own changes).
#include <QListWidget>
#include <QMouseEvent>
#include <functional>

#include "platform/ui/list_box.h"
#include "platform/ui/qt/item_texts.h"
#include "platform/ui/qt/native_controls.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"

namespace {
class ListBoxWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

    std::function<void()> doubleClicked;

protected:
    // Below the last item a press only takes the focus: the selection stays where it is.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (indexAt(event->position().toPoint()).isValid()) {
            QListWidget::mousePressEvent(event);
            return;
        }
        if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
        event->accept();
    }

    // Anywhere in the list, on an item or below the last one: the native list box reports
    // every double click, whatever it hit.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QListWidget::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton && doubleClicked) doubleClicked();
    }
};

class ListBoxBridge : public WindowBridge {
public:
    ListBoxBridge(ListBoxWidget* list, const CREATESTRUCT& cs, UINT classStyle)
        : WindowBridge(list, cs, classStyle), m_list(list)
    {
        if (!(style() & LBS_NOTIFY)) return;
        list->doubleClicked = [this] { Notify(LBN_DBLCLK); };
        QObject::connect(list, &QListWidget::itemSelectionChanged, this, [this] {
            if (!m_programChange) Notify(LBN_SELCHANGE);
        });
    }

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
            case WM_GETDLGCODE:
                return DLGC_WANTCHARS | DLGC_WANTARROWS;
            case LB_ADDSTRING:
                return Add(reinterpret_cast<const char*>(lParam));
            case LB_GETCOUNT:
                return m_list->count();
            case LB_GETCURSEL:
                return Selected();
            case LB_SETCURSEL:
                return Select(static_cast<int>(wParam));
            case LB_GETTEXTLEN: {
                const QListWidgetItem* item = m_list->item(static_cast<int>(wParam));
                return item ? BytesOf(*item).size() : LB_ERR;
            }
            case LB_GETTEXT: {
                const QListWidgetItem* item = m_list->item(static_cast<int>(wParam));
                return item ? CopyItemText(BytesOf(*item), lParam) : LB_ERR;
            }
            default:
                return WindowBridge::DefaultProc(message, wParam, lParam);
        }
    }

private:
    static QByteArray BytesOf(const QListWidgetItem& item)
    {
        return item.data(kBytesRole).toByteArray();
    }

    int Add(const char* text)
    {
        const QByteArray bytes(text ? text : "");
        const int row = (style() & LBS_SORT)
                            ? SortedRow(bytes, m_list->count(),
                                        [this](int i) { return BytesOf(*m_list->item(i)); })
                            : m_list->count();
        auto* item = new QListWidgetItem(qt_bridge::ToQt(bytes.constData()));
        item->setData(kBytesRole, bytes);
        const ProgramChange change(*this);
        m_list->insertItem(row, item);
        return row;
    }

    int Selected() const
    {
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        return selected.isEmpty() ? LB_ERR : m_list->row(selected.first());
    }

    // Returns LB_ERR for -1 too, though clearing the selection is no failure.
    int Select(int row)
    {
        const ProgramChange change(*this);
        if (row == -1) {
            m_list->clearSelection();
            return LB_ERR;
        }
        if (row < 0 || row >= m_list->count()) return LB_ERR;
        m_list->setCurrentRow(row);
        m_list->scrollToItem(m_list->item(row));
        return row;
    }

    // While the program itself changes the list, the parent is told nothing.
    struct ProgramChange {
        explicit ProgramChange(ListBoxBridge& changed)
            : bridge(changed), outer(changed.m_programChange)
        {
            bridge.m_programChange = true;
        }
        ~ProgramChange() { bridge.m_programChange = outer; }
        ListBoxBridge& bridge;
        bool outer;
    };

    ListBoxWidget* m_list;
    bool m_programChange = false;
};
}  // namespace

WindowBridge* CreateListBoxControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)
{
    auto* list = new ListBoxWidget(parent);
    ApplyTabStop(list, cs.style);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameShape((cs.style & WS_BORDER) || (cs.dwExStyle & WS_EX_CLIENTEDGE)
                            ? QFrame::StyledPanel
                            : QFrame::NoFrame);
    // The scroll bars that the style asks for, shown only while the items need them.
    list->setVerticalScrollBarPolicy((cs.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy((cs.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);  // a text longer than the list is cut, not shortened
    return new ListBoxBridge(list, cs, classStyle);
}
