// The edit class: a one-line edit box that scrolls its text sideways.
#include <QLineEdit>

#include "platform/ui/qt/native_controls.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"

namespace {
class EditBridge : public WindowBridge {
public:
    EditBridge(QLineEdit* edit, const CREATESTRUCT& cs, UINT classStyle)
        : WindowBridge(edit, cs, classStyle), m_edit(edit)
    {
        QObject::connect(edit, &QLineEdit::textEdited, this, [this] { Notify(EN_CHANGE); });
    }

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The arrows move the cursor; Tab stays the dialog's.
        if (message == WM_GETDLGCODE) return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
        return WindowBridge::DefaultProc(message, wParam, lParam);
    }

    QString Text() const override { return m_edit->text(); }
    // A new text shows from its start, however long it is.
    void SetText(const QString& text) override
    {
        m_edit->setText(text);
        m_edit->setCursorPosition(0);
    }

private:
    QLineEdit* m_edit;
};
}  // namespace

WindowBridge* CreateEditControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)
{
    auto* edit = new QLineEdit(parent);
    ApplyTabStop(edit, cs.style);
    edit->setFrame((cs.style & WS_BORDER) || (cs.dwExStyle & WS_EX_CLIENTEDGE));
    edit->setReadOnly(cs.style & ES_READONLY);
    auto* bridge = new EditBridge(edit, cs, classStyle);
    bridge->SetText(qt_bridge::ToQt(cs.lpszName));
    return bridge;
}
