/*
 * Shows a modal message box built from the flags of the Windows call and returns the matching
 * button id. The low bits of the flags choose the buttons and the next four the icon. One list of
 * pairs serves both ways: it adds the buttons before the box runs and turns the pressed one into
 * its id afterwards. The application's variant goes the same way with no owner and no caption.
 */
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/messages.h"
#include "platform/ui/qt/modal_owner.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_accessibility.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/winapp.h"

namespace {
QMessageBox::Icon IconOf(UINT nType)
{
    // The mask drops the button bits, so MB_YESNO | MB_ICONWARNING is compared as MB_ICONWARNING
    // alone. An icon value not listed shows no icon.
    switch (nType & 0xF0) {
        case MB_ICONERROR:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONWARNING:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// What a screen reader says of the box's icon.
QString IconName(QMessageBox::Icon icon)
{
    switch (icon) {
        case QMessageBox::Critical:
            return QStringLiteral("Error");
        case QMessageBox::Question:
            return QStringLiteral("Question");
        case QMessageBox::Warning:
            return QStringLiteral("Warning");
        case QMessageBox::Information:
            return QStringLiteral("Information");
        default:
            return {};
    }
}
}  // namespace

int ShowMessageBox(CWnd* pOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    accessibility::Install();
    // Declared before the box, so it is destroyed after it: the owner is made active again once
    // the box is gone.
    const ModalOwner owner(qt_bridge::WidgetOf(pOwner ? pOwner->m_hWnd : nullptr));
    const CWinApp* app = CurrentApp();
    // A null caption falls back to the application's name, and to an empty title when there is no
    // application object. An empty caption that is not null stays empty.
    const QString caption = lpszCaption ? qt_bridge::ToQt(lpszCaption)
                            : app       ? qt_bridge::ToQt(app->m_strAppName)
                                        : "";

    QMessageBox box(IconOf(nType), caption, QString(), QMessageBox::NoButton, owner.widget());
    // The label is found by the object name that Qt gives it; where there is none, the box simply
    // goes without a name for its icon.
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(IconName(box.icon()));
    // A file name in the text is shown as it is spelled, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(qt_bridge::ToQt(lpszText));
    struct Choice {
        QMessageBox::StandardButton button;
        int id;
    };
    std::vector<Choice> choices;
    switch (nType & 0x0F) {
        case MB_OKCANCEL:
            choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        case MB_YESNOCANCEL:
            choices = {{QMessageBox::Yes, IDYES},
                       {QMessageBox::No, IDNO},
                       {QMessageBox::Cancel, IDCANCEL}};
            break;
        case MB_YESNO:
            choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
            break;
        // MB_OK and any button value not listed above give a single OK button, so the box can be
        // answered in every case.
        default:
            choices = {{QMessageBox::Ok, IDOK}};
            break;
    }
    for (const Choice& choice : choices)
        box.addButton(choice.button);
    box.setWindowModality(Qt::ApplicationModal);
    // For standard buttons exec returns the button's own value, which the loop below looks up in
    // the list.
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Choice& choice : choices) {
        if (choice.button == pressed) return choice.id;
    }
    // Esc or the close box: the box's cancel choice, or its only button.
    return choices.size() == 1 ? choices.front().id : IDCANCEL;
}

int AppMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    // The null owner lets ModalOwner pick the window in use, and the null caption brings in the
    // application's name. The last parameter is ignored.
    return ShowMessageBox(nullptr, lpszText, nullptr, nType);
}
