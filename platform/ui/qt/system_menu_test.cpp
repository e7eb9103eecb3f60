// The system menu opened from the keyboard, and what Minimize and Maximize offer
// on a desktop that keeps the windows' states and on one that does not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "platform/testing/idle.h"
#include "platform/testing/modal.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt/window_manager.h"
#include "platform/ui/testing/shown_frame_test.h"
#include "platform/ui/testing/test_dialog.h"

using testing_support::LetIdle;
using testing_support::WhenModal;
using testing_support::WhenPopup;

namespace {
// A menu highlights the item under the mouse: the pointer goes where no menu opens.
void AwayFromTheMenus()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCursor::setPos(screen.bottomRight() - QPoint(1, 1));
}

class SystemMenu : public ShownFrameTest<CTestFrame> {
protected:
    // The frame's system menu opened by Shift+F10: its items, '~' before a greyed one, and the
    // highlighted one; the menu is closed again.
    std::pair<QString, QString> Opened()
    {
        AwayFromTheMenus();
        // The offscreen platform leaves no window active once a menu has closed.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) return {};
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return {};
        QStringList items;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) items << (action->isEnabled() ? "" : "~") + action->text();
        }
        const QString active = menu->activeAction() ? menu->activeAction()->text() : QString();
        menu->close();
        LetIdle();
        return {items.join('|'), active};
    }
};

TEST(SystemMenuByKey, DownDownReturnChoosesTheThirdItem)
{
    CTestDlg dlg;
    const auto modalAnswer = WhenModal([&dlg](QWidget* dialog) {
        CMenu* menu = dlg.GetSystemMenu(FALSE);
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, 0x0010, "&About...");
        testing_support::HeldByTheAnswerGiven() = WhenPopup([dialog](QWidget* popup) {
            const QAction* active = static_cast<QMenu*>(popup)->activeAction();
            EXPECT_EQ(active ? active->text() : QString(), "&Move");
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
                QTest::keyClick(popup, key);
            LetIdle();
            dialog->close();
        });
        AwayFromTheMenus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    });
    dlg.DoModal();
    EXPECT_NE(dlg.m_log.find("[init][syscommand 16][syscommand 61536]"), std::string::npos)
        << dlg.m_log << ": Move, Close, then About, and the close box after it";
}

TEST_F(SystemMenu, OpenedByAKeyItsFirstItemIsHighlightedOpenedByTheMouseNone)
{
    EXPECT_EQ(Opened().second, "&Restore") << "highlighted though greyed, as the platform does";
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(window->width() - 5, 40),
                            window->mapToGlobal(QPoint(window->width() - 5, 40)));
    QApplication::sendEvent(window, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->activeAction(), nullptr);
    menu->close();
}

TEST_F(SystemMenu, MinimizeAndMaximizeAreGreyedWhereNobodyKeepsTheWindowsStates)
{
    {
        const window_manager::Pretend bare({false, window_manager::Mover::program});
        EXPECT_EQ(Opened().first, "~&Restore|&Move|&Size|~Mi&nimize|~Ma&ximize|&Close");
        // Sent all the same, they leave the window as it is, and it says so.
        frame->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
        frame->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
        LetIdle();
        EXPECT_FALSE(window->isMaximized());
        EXPECT_FALSE(window->isMinimized());
        EXPECT_EQ(Opened().first, "~&Restore|&Move|&Size|~Mi&nimize|~Ma&ximize|&Close");
    }
    EXPECT_EQ(Opened().first, "~&Restore|&Move|&Size|Mi&nimize|Ma&ximize|&Close");
    frame->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
    LetIdle();
    EXPECT_TRUE(window->isMaximized());
}

}  // namespace
