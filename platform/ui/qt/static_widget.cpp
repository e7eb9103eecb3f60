// The static class: text labels and icons.
#include <QAbstractItemView>
#include <QLabel>

#include "platform/ui/icons.h"
#include "platform/ui/qt/dialog_keys.h"
#include "platform/ui/qt/native_controls.h"
#include "platform/ui/qt/paint_bridge.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"

namespace {
class StaticBridge : public WindowBridge {
public:
    StaticBridge(QLabel* label, const CREATESTRUCT& cs, UINT classStyle)
        : WindowBridge(label, cs, classStyle), m_label(label)
    {
    }

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GETDLGCODE) return DLGC_STATIC;
        if (message == STM_SETICON) {
            const HICON previous = m_icon;
            m_icon = reinterpret_cast<HICON>(wParam);
            const int edge = GetSystemMetrics(SM_CXICON);
            m_label->setPixmap(qt_bridge::IconPicture(m_icon, edge));
            m_label->resize(edge, edge);  // an icon control takes the size of its icon
            return reinterpret_cast<LRESULT>(previous);
        }
        if (message == STM_GETICON) return reinterpret_cast<LRESULT>(m_icon);
        return WindowBridge::DefaultProc(message, wParam, lParam);
    }

    QString Text() const override { return m_text; }
    void SetText(const QString& text) override
    {
        m_text = text;
        // Without SS_NOPREFIX an ampersand marks the next character as the mnemonic.
        if ((style() & SS_TYPEMASK) == SS_ICON) return;
        QString shown = (style() & SS_NOPREFIX) ? text : WithoutMnemonicMarks(text);
        // A label that names a control reads ampersands as Qt's mnemonic marks, and its
        // mnemonic would be a shortcut of Qt's; the dialog answers the mnemonic itself.
        // Qt names an item view by its accessible name alone, never by its label.
        if (auto* view = qobject_cast<QAbstractItemView*>(m_label->buddy()))
            view->setAccessibleName(shown);
        if (m_label->buddy()) shown.replace('&', "&&");
        m_label->setText(shown);
    }

private:
    QLabel* m_label;
    QString m_text;
    HICON m_icon = nullptr;
};
}  // namespace

WindowBridge* CreateStaticControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    switch (cs.style & SS_TYPEMASK) {
        case SS_CENTER:
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            break;
        case SS_RIGHT:
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            break;
        default:
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            break;
    }
    auto* bridge = new StaticBridge(label, cs, classStyle);
    if ((cs.style & SS_TYPEMASK) == SS_ICON) {
        // The text of an icon control is the resource number of its icon.
        const UINT id =
            static_cast<UINT>(std::strtoul(cs.lpszName ? cs.lpszName : "0", nullptr, 10));
        bridge->DefaultProc(STM_SETICON, reinterpret_cast<WPARAM>(LoadIconResource(id)), 0);
    } else {
        bridge->SetText(qt_bridge::ToQt(cs.lpszName));
    }
    return bridge;
}
