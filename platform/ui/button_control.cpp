// The button class: push buttons and default push buttons.
#include <QPushButton>

#include "platform/ui/native_controls.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_bridge.h"

namespace {
class ButtonBridge : public WindowBridge {
public:
    ButtonBridge(QPushButton* button, const CREATESTRUCT& cs, UINT classStyle)
        : WindowBridge(button, cs, classStyle), m_button(button)
    {
        QObject::connect(button, &QPushButton::clicked, this, [this] { Notify(BN_CLICKED); });
    }

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == BM_CLICK) {
            if (!DeliverInFlight(message)) m_button->click();
            return 0;
        }
        return WindowBridge::DefaultProc(message, wParam, lParam);
    }

    QString Text() const override { return m_button->text(); }
    void SetText(const QString& text) override { m_button->setText(text); }

private:
    QPushButton* m_button;
};
}  // namespace

WindowBridge* CreateButtonControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)
{
    auto* button = new QPushButton(parent);
    ApplyTabStop(button, cs.style);
    const DWORD kind = cs.style & BS_TYPEMASK;
    button->setDefault(kind == BS_DEFPUSHBUTTON);
    auto* bridge = new ButtonBridge(button, cs, classStyle);
    bridge->SetText(ToQt(cs.lpszName));
    return bridge;
}
