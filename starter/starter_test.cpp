// Starter driven on real widgets: the button, the ways the dialog ends, the About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/core/code_page.h"
#include "platform/testing/modal.h"
#include "platform/testing/widgets.h"
#include "platform/ui/menu.h"
#include "shell/testing/dialog_program_checks.h"
#include "starter/starter.h"
#include "starter/starterdlg.h"

using dialog_program_checks::WhileUp;
using testing_support::ButtonNamed;
using testing_support::WhenModal;

namespace {
// Decoded from UTF-8 here, while the dialog sets its text from code page 1251, so comparing the
// two also checks the conversion on the way to the widget.
const QString kDialogText = QString::fromUtf8("Диалоговое окно!");

QStringList LabelTexts(QWidget* dialog)
{
    QStringList texts;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// What the About box showed, read while it was up.
struct AboutSeen {
    QString caption;
    QStringList labels;
    // False until the box is read, so a box that never comes up fails the checks as well.
    bool hasIcon = false;
    bool hasOk = false;
};

// Only arms the answer: the lambda runs later, once the About box is up, and writes through the
// reference, so seen must outlive the box.
testing_support::Answer AnswerAboutBox(QWidget* mainDialog, AboutSeen& seen)
{
    return WhenModal(
        [&seen](QWidget* about) {
            seen.caption = about->windowTitle();
            seen.labels = LabelTexts(about);
            for (QLabel* label : about->findChildren<QLabel*>()) {
                if (!label->pixmap().isNull()) seen.hasIcon = true;
            }
            // Pressing OK ends the modal box and with it the call that opened it. What the box
            // showed is recorded before the click, while its widgets still exist.
            QPushButton* ok = ButtonNamed(about, "OK");
            seen.hasOk = ok != nullptr;
            if (ok) QTest::mouseClick(ok, Qt::LeftButton);
        },
        mainDialog);
}

TEST(Starter, ButtonReplacesTypedTextAndPressingAgainChangesNothing)
{
    CStarterDlg dlg;
    QStringList shown;
    WhileUp(dlg, [&shown](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        // The box must not be empty before the first press, or a handler that appended its text
        // would pass too.
        QTest::keyClicks(edit, "typed by the user");
        QTest::mouseClick(ButtonNamed(dialog, "Button1"), Qt::LeftButton);
        shown << edit->text();
        QTest::mouseClick(ButtonNamed(dialog, "Button1"), Qt::LeftButton);
        shown << edit->text();
    });
    EXPECT_EQ(shown, QStringList({kDialogText, kDialogText}));
    // Code page 1251 takes one byte for each character: 10 letters, a space, 4 letters and the
    // exclamation mark make 16, where UTF-8 would need 30.
    EXPECT_EQ(CString("Диалоговое окно!"_cp1251).GetLength(), 16);
}

TEST(Starter, EnterEndsWithOkWhileEscAndTheCloseBoxEndWithCancel)
{
    struct Case {
        const char* way;
        std::function<void(QWidget*)> act;
        INT_PTR result;
    };
    // Return in the edit box acts as the default button, which is OK; closing the window counts as
    // Cancel.
    const Case cases[] = {
        {"Enter in the edit box",
         [](QWidget* d) { QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Return); }, IDOK},
        {"Esc", [](QWidget* d) { QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Escape); },
         IDCANCEL},
        {"close box", [](QWidget* d) { d->close(); }, IDCANCEL},
        {"OK button", [](QWidget* d) { QTest::mouseClick(ButtonNamed(d, "OK"), Qt::LeftButton); },
         IDOK},
    };
    for (const Case& c : cases) {
        CStarterDlg dlg;
        // Armed before DoModal, which does not return until c.act has ended the dialog.
        const auto modalAnswer = WhenModal([&c](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), "text");
            c.act(dialog);
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.way;
    }
}

TEST(Starter, SystemMenuEndsWithTheAboutItemThatOpensTheAboutBox)
{
    CStarterDlg dlg;
    CString lastItem;
    UINT separatorState = 0;
    AboutSeen seen;
    QString textAfter;
    WhileUp(dlg, [&](QWidget* dialog) {
        CMenu* menu = dlg.GetSystemMenu(FALSE);
        // Positions count from 0: in a menu of 9 items the separator is looked for at 7 and the
        // About item at 8.
        const UINT count = menu->GetMenuItemCount();
        separatorState = menu->GetMenuState(count - 2, MF_BYPOSITION);
        menu->GetMenuString(count - 1, lastItem, MF_BYPOSITION);
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), "kept");
        const auto aboutAnswer = AnswerAboutBox(dialog, seen);
        // The id comes from the menu item itself, not from a constant. SendMessage returns after
        // the box has closed, so seen is filled and the edit box can be read again.
        dlg.SendMessage(WM_SYSCOMMAND, menu->GetMenuItemID(static_cast<int>(count - 1)), 0);
        textAfter = dialog->findChild<QLineEdit*>()->text();
    });
    EXPECT_TRUE(separatorState & MF_SEPARATOR);
    EXPECT_EQ(lastItem, "&About Starter...");
    EXPECT_EQ(seen.caption, "About Starter");
    EXPECT_EQ(seen.labels, QStringList({"", "Starter Version 1.0", "Copyright (C) 2026"}));
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_TRUE(seen.hasOk);
    EXPECT_EQ(textAfter, "kept") << "the main dialog is as it was";
}

TEST(Starter, SystemCommandsWithTheLowBitsSetOpenTheAboutBoxToo)
{
    CStarterDlg dlg;
    int opened = 0;
    WhileUp(dlg, [&](QWidget* dialog) {
        // The system keeps the low four bits of a WM_SYSCOMMAND id for itself: masked with 0xFFF0,
        // each of these 15 ids becomes 0x0010.
        for (UINT id = 0x0011; id <= 0x001F; ++id) {
            // Fresh in each round, so that a caption left from an earlier box cannot be counted
            // twice.
            AboutSeen seen;
            const auto aboutAnswer = AnswerAboutBox(dialog, seen);
            dlg.SendMessage(WM_SYSCOMMAND, id, 0);
            if (seen.caption == "About Starter") ++opened;
        }
    });
    EXPECT_EQ(opened, 15);
}

TEST(Starter, StartUpRunsTheDialogAsMainWindowAndIgnoresTheCommandLine)
{
    const std::vector<std::vector<std::string>> commandLines{{}, {"document.txt", "--flag"}};
    for (const std::vector<std::string>& arguments : commandLines) {
        theApp.m_arguments = arguments;
        bool mainWindowWasDialog = false;
        QString caption;
        // The main window and the caption are read while the dialog is up, because InitInstance
        // returns only after it has closed.
        const auto modalAnswer = WhenModal([&](QWidget* dialog) {
            mainWindowWasDialog = dynamic_cast<CStarterDlg*>(theApp.m_pMainWnd) != nullptr;
            caption = dialog->windowTitle();
            dialog->close();
        });
        EXPECT_FALSE(theApp.InitInstance()) << "no message loop follows";
        EXPECT_TRUE(mainWindowWasDialog);
        EXPECT_EQ(caption, "Starter");
        EXPECT_EQ(theApp.m_strRegistryKey, "Local AppWizard-Generated Applications");
    }
}
}  // namespace
