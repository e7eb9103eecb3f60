// The combo box class: an edit part over a list that drops down. The parent hears of the
// user's choice of another item, by mouse, arrow keys or wheel, never of the program's.
#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/combo_box.h"
#include "platform/ui/qt/item_texts.h"
#include "platform/ui/qt/native_controls.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"

namespace {
constexpr DWORD kComboKind = 0x3;  // the style bits that say which kind of combo box

class ComboBoxBridge : public WindowBridge {
public:
    ComboBoxBridge(QComboBox* combo, const CREATESTRUCT& cs, UINT classStyle)
        : WindowBridge(combo, cs, classStyle), m_combo(combo)
    {
        // Qt has made the chosen item current already when it says so.
        QObject::connect(combo, &QComboBox::activated, this, [this](int index) {
            const int before = Selected();
            m_selected = index;
            m_typedOver = false;
            if (index != before) Notify(CBN_SELCHANGE);
        });
        if (QLineEdit* edit = combo->lineEdit()) {
            QObject::connect(edit, &QLineEdit::textEdited, this, [this] {
                m_typedOver = true;
                Notify(CBN_EDITCHANGE);
            });
        }
    }

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
            case WM_GETDLGCODE:
                return DLGC_WANTCHARS | DLGC_WANTARROWS;
            case CB_ADDSTRING:
                return Add(reinterpret_cast<const char*>(lParam));
            case CB_GETCOUNT:
                return m_combo->count();
            case CB_GETCURSEL:
                return Selected();
            case CB_SETCURSEL:
                return Select(static_cast<int>(wParam));
            case CB_GETLBTEXTLEN: {
                const int row = static_cast<int>(wParam);
                return HasRow(row) ? BytesAt(row).size() : CB_ERR;
            }
            case CB_GETLBTEXT: {
                const int row = static_cast<int>(wParam);
                return HasRow(row) ? CopyItemText(BytesAt(row), lParam) : CB_ERR;
            }
            default:
                return WindowBridge::DefaultProc(message, wParam, lParam);
        }
    }

    // The window text is the edit part's.
    QString Text() const override { return m_combo->currentText(); }
    void SetText(const QString& text) override
    {
        if (QLineEdit* edit = m_combo->lineEdit()) {
            edit->setText(text);
            m_typedOver = true;
        }
    }

private:
    bool HasRow(int row) const { return row >= 0 && row < m_combo->count(); }
    QByteArray BytesAt(int row) const { return m_combo->itemData(row, kBytesRole).toByteArray(); }

    int Add(const char* text)
    {
        const QByteArray bytes(text ? text : "");
        const int row = (style() & CBS_SORT) ? SortedRow(bytes, m_combo->count(),
                                                         [this](int i) { return BytesAt(i); })
                                             : m_combo->count();
        const bool wasEmpty = m_combo->count() == 0;
        const QString shown = m_combo->currentText();
        m_combo->insertItem(row, qt_bridge::ToQt(bytes.constData()), bytes);
        if (m_selected >= row) ++m_selected;
        if (wasEmpty) {
            // Qt selects the first item of an empty list; the native control selects nothing
            // and leaves its edit part as it was.
            m_combo->setCurrentIndex(-1);
            if (QLineEdit* edit = m_combo->lineEdit()) edit->setText(shown);
        }
        return row;
    }

    int Selected() const { return m_typedOver ? CB_ERR : m_selected; }

    int Select(int row)
    {
        m_typedOver = false;
        if (!HasRow(row)) {
            m_selected = CB_ERR;
            m_combo->setCurrentIndex(-1);
            if (QLineEdit* edit = m_combo->lineEdit()) edit->clear();
            return CB_ERR;
        }
        m_selected = row;
        m_combo->setCurrentIndex(row);
        // Qt leaves typed text in place when the item was current already.
        if (QLineEdit* edit = m_combo->lineEdit()) edit->setText(m_combo->itemText(row));
        return row;
    }

    QComboBox* m_combo;
    int m_selected = CB_ERR;   // the list item last chosen by the user or the program
    bool m_typedOver = false;  // the user typed into the edit part since the last choice
};
}  // namespace

WindowBridge* CreateComboBoxControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)
{
    auto* combo = new QComboBox(parent);
    ApplyTabStop(combo, cs.style);
    if ((cs.style & kComboKind) != CBS_DROPDOWNLIST) {
        combo->setEditable(true);
        // The edit part only edits: Enter adds no item, typing completes nothing, and leaving
        // it does not choose the item whose text it happens to hold.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    }
    auto* bridge = new ComboBoxBridge(combo, cs, classStyle);
    // The template's height includes the dropped-down list; the box itself is one line high.
    combo->resize(cs.cx, combo->sizeHint().height());
    if (cs.lpszName && *cs.lpszName) bridge->SetText(qt_bridge::ToQt(cs.lpszName));
    return bridge;
}
