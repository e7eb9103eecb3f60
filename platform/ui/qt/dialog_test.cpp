// A dialog made from its template and run modally, driven the way a user drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "platform/core/code_page.h"
#include "platform/testing/modal.h"
#include "platform/testing/widgets.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/test_dialog.h"

using testing_support::ButtonNamed;
using testing_support::WhenModal;
using testing_support::WhenPopup;

namespace {
// Drives dialogs with key, mouse and context menu events while DoModal runs, and checks the
// result, the exchanged text, the test dialog's log and the window's place. The answer is set up
// with WhenModal first, then DoModal blocks until the dialog is closed; the window is destroyed
// before it returns, so what a widget shows is copied out inside the answer. Answers for a popup
// or a nested dialog are kept in HeldByTheAnswerGiven(), as a local would end with the lambda that
// made it. The last test runs this program again as a child process.
QLineEdit* EditOf(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>();
}

TEST(Dialog, EnterRunsTheExchangeFromTheControlsAndEndsWithOk)
{
    CTestDlg dlg;
    const auto modalAnswer = WhenModal([](QWidget* dialog) {
        EXPECT_EQ(QApplication::focusWidget(), EditOf(dialog)) << "first tab stop has the focus";
        QTest::keyClicks(EditOf(dialog), "typed");
        QTest::keyClick(EditOf(dialog), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strText, "typed");
    // The controls are filled before the dialog's own start-up is logged, and Enter reads them
    // back once; a second exchange in either direction would lengthen the log.
    EXPECT_EQ(dlg.m_log, "[to controls][init][from controls]");
    EXPECT_EQ(dlg.m_hWnd, nullptr) << "the window is gone when the modal run returns";
}

TEST(Dialog, EscCloseBoxAndSystemCloseEndWithCancelAndNoExchange)
{
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* dialog) { QTest::keyClick(EditOf(dialog), Qt::Key_Escape); },
        [](QWidget* dialog) { dialog->close(); },
        [](QWidget* dialog) { QTest::mouseClick(ButtonNamed(dialog, "Cancel"), Qt::LeftButton); },
        [](QWidget* dialog) {
            QTest::keyClick(dialog, Qt::Key_Space, Qt::AltModifier);
            testing_support::HeldByTheAnswerGiven() = WhenPopup([](QWidget* popup) {
                auto* menu = static_cast<QMenu*>(popup);
                ASSERT_EQ(menu->actions().size(), 2);
                EXPECT_EQ(menu->actions()[0]->text(), "&Move");
                EXPECT_EQ(menu->actions()[1]->text(), "&Close");
                menu->actions()[1]->trigger();
            });
        },
    };
    for (const auto& way : ways) {
        CTestDlg dlg;
        const auto modalAnswer = WhenModal([&way](QWidget* dialog) {
            // Typed first so that an exchange made by mistake would show up in m_strText, which is
            // to stay empty.
            QTest::keyClicks(EditOf(dialog), "lost");
            way(dialog);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.m_strText, "");
        EXPECT_EQ(dlg.m_log.find("[from controls]"), std::string::npos);
    }
}

TEST(Dialog, AltF4ClosesAsCloseInTheSystemMenuDoes)
{
    CTestDlg dlg;
    bool asked = false;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        // Sent to the focused control and not to the dialog, so the key has to find its way up
        // from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
        // 61536 is 0xF060, the value of SC_CLOSE. The log is read before the fallback below, whose
        // own close must not count.
        asked = dlg.m_log.find("[syscommand 61536]") != std::string::npos;
        // Without this, a key that had no effect would leave DoModal running; the test then fails
        // on asked instead.
        if (!asked) dialog->close();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(asked) << "SC_CLOSE, from the focused control";
}

TEST(Dialog, ButtonNotificationReachesTheDialogsMap)
{
    CTestDlg dlg;
    QString shown;
    const auto modalAnswer = WhenModal([&shown](QWidget* dialog) {
        QTest::keyClicks(EditOf(dialog), "typed");
        QTest::mouseClick(ButtonNamed(dialog, "Press"), Qt::LeftButton);
        shown = EditOf(dialog)->text();
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_EQ(shown, "pressed");
}

TEST(Dialog, RightClickOnTheBackgroundOpensTheSystemMenuButNotOnAControl)
{
    CTestDlg dlg;
    bool openedOnButton = false;
    const auto modalAnswer = WhenModal([&openedOnButton](QWidget* dialog) {
        QPushButton* press = ButtonNamed(dialog, "Press");
        QContextMenuEvent onButton(QContextMenuEvent::Mouse, QPoint(2, 2),
                                   press->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(press, &onButton);
        // sendEvent returns once the event is handled, so a menu opened while handling it would be
        // the active popup by now.
        openedOnButton = QApplication::activePopupWidget() != nullptr;
        // Three pixels in from the bottom-right corner; in a dialog of 200 by 100 that is (197,
        // 97).
        const QPoint background(dialog->width() - 3, dialog->height() - 3);
        QContextMenuEvent onBackground(QContextMenuEvent::Mouse, background,
                                       dialog->mapToGlobal(background));
        QApplication::sendEvent(dialog, &onBackground);
        testing_support::HeldByTheAnswerGiven() = WhenPopup(
            [](QWidget* popup) { static_cast<QMenu*>(popup)->actions().back()->trigger(); });
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(openedOnButton);
    EXPECT_NE(dlg.m_log.find("[syscommand 61536]"), std::string::npos) << "SC_CLOSE was chosen";
}

TEST(Dialog, StaticTextShowsAmpersandsUnlessPrefixProcessingIsOff)
{
    CTestDlg dlg;
    QStringList labels;
    const auto modalAnswer = WhenModal([&labels](QWidget* dialog) {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_EQ(labels, QStringList({"Name & more", "A & B"}));
}

TEST(Dialog, SystemMenuTakesAppendedItemsInOrder)
{
    CTestDlg dlg;
    const auto modalAnswer = WhenModal([&dlg](QWidget* dialog) {
        CMenu* menu = dlg.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        menu->AppendMenu(MF_SEPARATOR);
        // 0x0010 shows in the log as decimal 16. Windows keeps the low four bits of a system
        // command for itself, so an appended id is a multiple of 16 below 0xF000.
        menu->AppendMenu(MF_STRING, 0x0010, "&Extra...");
        EXPECT_EQ(dlg.GetSystemMenu(FALSE), menu) << "the same menu, not a fresh copy";
        QTest::keyClick(dialog, Qt::Key_Space, Qt::AltModifier);
        testing_support::HeldByTheAnswerGiven() = WhenPopup([dialog](QWidget* popup) {
            const auto actions = static_cast<QMenu*>(popup)->actions();
            ASSERT_EQ(actions.size(), 4);
            EXPECT_TRUE(actions[2]->isSeparator());
            EXPECT_EQ(actions[3]->text(), "&Extra...");
            actions[3]->trigger();
            dialog->close();
        });
    });
    dlg.DoModal();
    EXPECT_NE(dlg.m_log.find("[syscommand 16]"), std::string::npos);
}

TEST(Dialog, TextCrossesToQtInTheCodePage)
{
    CTestDlg dlg;
    QString shown;
    const auto modalAnswer = WhenModal([&dlg, &shown](QWidget* dialog) {
        dlg.m_strText = "Окно №1"_cp1251;
        dlg.UpdateData(FALSE);
        shown = EditOf(dialog)->text();
        // The first three characters have a byte in code page 1251: 0xA8, 0x88 and 0x99. The
        // snowman has none and comes back as a question mark.
        EditOf(dialog)->setText(QString::fromUtf8("Ё€™ ☃"));
        dlg.UpdateData(TRUE);
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_EQ(shown, QString::fromUtf8("Окно №1"));
    EXPECT_EQ(dlg.m_strText, CString("\xA8\x88\x99 ?"));
}
}  // namespace

namespace {
TEST(Dialog, OwnerIsActiveAgainWhenAModalWindowItOwnsGoes)
{
    CTestDlg dlg;
    bool activeAfterBox = false;
    bool activeAfterDialog = false;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        testing_support::HeldByTheAnswerGiven() =
            WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }, dialog);
        ShowMessageBox(&dlg, "text", "caption", MB_OK);
        // Activation comes through window events, so it may follow a little after the box has
        // gone; hence the wait.
        activeAfterBox =
            testing_support::WaitFor([dialog] { return QApplication::activeWindow() == dialog; });
        // Given no parent, this dialog takes its owner from what is up at the time. The outer one,
        // itself unowned, is shown without a modal mark, so it can be found only as the active
        // window, which the wait above has made sure of.
        CTestDlg inner;
        testing_support::HeldByTheAnswerGiven() =
            WhenModal([](QWidget* second) { second->close(); }, dialog);
        inner.DoModal();
        activeAfterDialog =
            testing_support::WaitFor([dialog] { return QApplication::activeWindow() == dialog; });
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_TRUE(activeAfterBox);
    EXPECT_TRUE(activeAfterDialog);
}
}  // namespace

namespace {
// How a dialog sits on the desktop: a window of its own, or one kept above its owner.
struct Placement {
    // A type that no check below expects, so an answer that never ran cannot pass for a placement.
    Qt::WindowType type = Qt::Widget;
    // Only compared after the run, never followed, since the window it points to may be gone by
    // then.
    QWindow* transientParent = nullptr;
    bool modal = false;
};

// Call it only while the dialog is shown: windowHandle() is null until the native window exists,
// and it is dereferenced here.
Placement PlacementOf(QWidget* dialog)
{
    return {dialog->windowType(), dialog->windowHandle()->transientParent(),
            dialog->windowModality() == Qt::ApplicationModal};
}

TEST(Dialog, AnUnownedDialogOrOneAskingForATaskBarButtonIsAWindowOfItsOwn)
{
    CTestDlg dlg;
    Placement main, owned, active, appWindow;
    QWindow* mainWindow = nullptr;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        main = PlacementOf(dialog);
        mainWindow = dialog->windowHandle();
        // Runs one nested dialog to its end; DoModal returns after the answer has filled seen, so
        // the three runs follow one another and never overlap.
        const auto runOver = [dialog](CDialog& inner, Placement& seen) {
            testing_support::HeldByTheAnswerGiven() = WhenModal(
                [&seen](QWidget* second) {
                    seen = PlacementOf(second);
                    second->close();
                },
                dialog);
            inner.DoModal();
        };
        CDialog ownedDlg(kTestDialogId, &dlg);
        runOver(ownedDlg, owned);
        CDialog activeDlg(kTestDialogId);  // no owner given: the window in use owns it
        runOver(activeDlg, active);
        // This template asks for a task-bar button, so CreateFromTemplate makes the widget without
        // a parent, while DoModal still sets application modality because an owner was given.
        CDialog appWindowDlg(kAppWindowDialogId, &dlg);
        runOver(appWindowDlg, appWindow);
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_EQ(main.type, Qt::Window);
    EXPECT_EQ(main.transientParent, nullptr);
    EXPECT_FALSE(main.modal) << "nothing to keep from input: no modal mark for the desktop";
    EXPECT_EQ(owned.type, Qt::Dialog);
    EXPECT_EQ(owned.transientParent, mainWindow);
    EXPECT_TRUE(owned.modal);
    EXPECT_EQ(active.type, Qt::Dialog);
    EXPECT_EQ(active.transientParent, mainWindow);
    EXPECT_EQ(appWindow.type, Qt::Window);
    EXPECT_EQ(appWindow.transientParent, nullptr);
    EXPECT_TRUE(appWindow.modal) << "it still keeps the input from its owner";
}

// The offscreen platform draws a frame of a few pixels around every window, so that a window's
// outer corner and its client area's corner differ there as under a window manager.
TEST(Dialog, AMainDialogsTemplatePositionIsItsOuterCorner)
{
    // With no owner the origin is (0, 0), so the template's units, turned into pixels the same way
    // as those of the edit box, give the outer corner directly. This holds only while the place
    // lies inside the work area, where PullIntoWorkArea moves nothing.
    CDialog dlg(kPlacedDialogId);
    QPoint outerCorner, clientCorner, editAt;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        outerCorner = dialog->frameGeometry().topLeft();
        clientCorner = dialog->geometry().topLeft();
        editAt = EditOf(dialog)->pos();
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_EQ(outerCorner, editAt) << "template and edit box stand at the same dialog units";
    EXPECT_NE(clientCorner, outerCorner) << "the frame is drawn around the client area";
}

TEST(Dialog, AnOwnedDialogsOuterCornerIsWhereItsTemplateSaysFromItsOwnersClientArea)
{
    CTestDlg dlg;
    QPoint ownerClient, ownedAt, placedAt, editAt;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        // Moved off the screen's corner so that ignoring the owner would show. move() places the
        // frame, so the client area starts further in: with a frame of 2 pixels at the left and
        // top, ownerClient is (122, 82), and an edit box at (10, 15) makes placedAt (132, 97).
        dialog->move(120, 80);
        ownerClient = dialog->mapToGlobal(QPoint(0, 0));
        editAt = EditOf(dialog)->pos();
        const auto outerCornerOf = [dialog](UINT id, CWnd* owner, QPoint& at) {
            CDialog owned(id, owner);
            testing_support::HeldByTheAnswerGiven() = WhenModal(
                [&at](QWidget* second) {
                    at = second->frameGeometry().topLeft();
                    second->close();
                },
                dialog);
            owned.DoModal();
        };
        outerCornerOf(kTestDialogId, &dlg, ownedAt);
        outerCornerOf(kPlacedDialogId, &dlg, placedAt);
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_EQ(ownedAt, ownerClient) << "the test template stands at (0, 0)";
    EXPECT_EQ(placedAt, ownerClient + editAt);
}

TEST(Dialog, AltSpaceShiftF10AndTheMenuKeyOpenTheSystemMenu)
{
    const QKeyCombination keys[] = {Qt::ALT | Qt::Key_Space, Qt::SHIFT | Qt::Key_F10,
                                    QKeyCombination(Qt::Key_Menu)};
    for (const QKeyCombination key : keys) {
        CTestDlg dlg;
        QStringList items;
        QString typed;
        const auto modalAnswer = WhenModal([&](QWidget* dialog) {
            testing_support::HeldByTheAnswerGiven() =
                WhenPopup([&items, &typed, dialog](QWidget* popup) {
                    for (QAction* action : static_cast<QMenu*>(popup)->actions())
                        items << action->text();
                    // Read while the menu is up, since the space of Alt+Space could have ended up
                    // in the focused edit box.
                    typed = EditOf(dialog)->text();
                    popup->close();
                    dialog->close();
                });
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        });
        dlg.DoModal();
        const std::string name = QKeySequence(key).toString().toStdString();
        EXPECT_EQ(items, QStringList({"&Move", "&Close"})) << name;
        EXPECT_EQ(typed, "") << name << ": the edit box typed nothing";
    }
}

// Run only in a child process, by the test after it: a check that fails in the answer to a dialog
// and leaves the dialog open.
TEST(ModalAnswers, DISABLED_ACheckFailsInsideTheAnswer)
{
    // The answer does not close the dialog, so the run ends only if the failed check itself brings
    // it to an end.
    CTestDlg dlg;
    const auto modalAnswer =
        WhenModal([](QWidget*) { ADD_FAILURE() << "the check inside the answer failed"; });
    dlg.DoModal();
}

TEST(ModalAnswers, AFailedCheckInsideAnAnswerEndsTheModalRunAndTheTestFails)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The DISABLED_ prefix keeps the test out of normal runs, so the first flag is needed; the
    // filter holds the child to that one test, or it would start children of its own.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=ModalAnswers.DISABLED_ACheckFailsInsideTheAnswer"});
    // Left open, the dialog would keep the child in its modal run for good.
    ASSERT_TRUE(child.waitForFinished(60000)) << "the modal run went on";
    // A non-zero code alone could come from a child that failed before it reached the dialog, so
    // the text of the check is looked for as well.
    EXPECT_NE(child.exitCode(), 0);
    EXPECT_TRUE(child.readAll().contains("the check inside the answer failed"));
}
}  // namespace
