#pragma once
// What every dialog program's tests check in the same way: the ways its main dialog ends, the
// About item of its system menu, and its start-up, which ignores the command line. Included by
// the programs' *_test.cpp files only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "platform/testing/modal.h"
#include "platform/ui/menu.h"
#include "platform/ui/winapp.h"
#include "platform/ui/window_bridge.h"
#include "shell/shell_resources.h"

namespace dialog_program_checks {

inline QPushButton* ButtonNamed(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

// The widget of the dialog's control nID.
template <typename Widget = QWidget>
Widget* ControlOf(CWnd& dlg, int nID)
{
    CWnd* control = dlg.GetDlgItem(nID);
    return control ? qobject_cast<Widget*>(WidgetOf(control->m_hWnd)) : nullptr;
}

// The text of control nID in code page 1251, as the program holds it.
inline CString TextOf(CWnd& dlg, int nID)
{
    CString text;
    dlg.GetDlgItem(nID)->GetWindowText(text);
    return text;
}

// OK and the Cancel button, Esc and the close box each end the dialog, with the result of OK
// or Cancel; the program's start-up ignores which.
template <typename Dlg>
void ExpectEveryWayEndsIt()
{
    struct Way {
        const char* name;
        std::function<void(QWidget*)> act;
        INT_PTR result;
    };
    const Way ways[] = {
        {"OK", [](QWidget* d) { QTest::mouseClick(ButtonNamed(d, "OK"), Qt::LeftButton); }, IDOK},
        {"Cancel", [](QWidget* d) { QTest::mouseClick(ButtonNamed(d, "Cancel"), Qt::LeftButton); },
         IDCANCEL},
        {"Esc", [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
         IDCANCEL},
        {"close box", [](QWidget* d) { d->close(); }, IDCANCEL},
    };
    for (const Way& way : ways) {
        Dlg dlg;
        testing_support::WhenModal([&way](QWidget* dialog) {
            EXPECT_NE(QApplication::focusWidget(), nullptr) << way.name;
            way.act(dialog);
        });
        EXPECT_EQ(dlg.DoModal(), way.result) << way.name;
        EXPECT_EQ(dlg.m_hWnd, nullptr) << way.name;
    }
}

// The system menu ends with a separator and "&About name..."; choosing it opens the About box
// of the program, and closing that leaves the main dialog up.
template <typename Dlg>
void ExpectAboutItemOpensTheAboutBox(const char* name)
{
    Dlg dlg;
    CString lastItem;
    UINT separatorState = 0;
    QString aboutCaption;
    QStringList aboutLabels;
    bool stillUp = false;
    testing_support::WhenModal([&](QWidget* dialog) {
        CMenu* menu = dlg.GetSystemMenu(FALSE);
        const UINT count = menu->GetMenuItemCount();
        separatorState = menu->GetMenuState(count - 2, MF_BYPOSITION);
        menu->GetMenuString(count - 1, lastItem, MF_BYPOSITION);
        testing_support::WhenModal(
            [&](QWidget* about) {
                aboutCaption = about->windowTitle();
                for (QLabel* label : about->findChildren<QLabel*>())
                    aboutLabels << label->text();
                QTest::mouseClick(ButtonNamed(about, "OK"), Qt::LeftButton);
            },
            dialog);
        dlg.SendMessage(WM_SYSCOMMAND, menu->GetMenuItemID(static_cast<int>(count - 1)), 0);
        stillUp = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_TRUE(separatorState & MF_SEPARATOR);
    EXPECT_EQ(lastItem, CString("&About ") + name + "...");
    EXPECT_EQ(aboutCaption, QString("About ") + name);
    EXPECT_TRUE(aboutLabels.contains(QString(name) + " Version 1.0"));
    EXPECT_TRUE(stillUp);
}

// InitInstance runs the main dialog as the main window and returns FALSE, whatever the
// command line holds.
template <typename Dlg>
void ExpectStartUpIgnoresTheCommandLine(CWinApp& app, const QString& caption)
{
    for (const char* commandLine : {"", "data.txt", "--flag /x \"two words\""}) {
        app.m_strCmdLine = commandLine;
        bool mainWindowWasDialog = false;
        QString shown;
        testing_support::WhenModal([&](QWidget* dialog) {
            mainWindowWasDialog = dynamic_cast<Dlg*>(app.m_pMainWnd) != nullptr;
            shown = dialog->windowTitle();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        EXPECT_FALSE(app.InitInstance()) << commandLine;
        EXPECT_TRUE(mainWindowWasDialog) << commandLine;
        EXPECT_EQ(shown, caption) << commandLine;
        EXPECT_EQ(app.m_pMainWnd, nullptr) << commandLine;
    }
}

}  // namespace dialog_program_checks
