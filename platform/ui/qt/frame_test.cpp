// A frame's menus and status bar on real widgets, driven by the keys and the mouse as a user
// does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/testing/idle.h"
#include "platform/testing/modal.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/testing/shown_frame_test.h"
#include "platform/ui/testing/test_dialog.h"
#include "platform/ui/testing/test_frame.h"
#include "platform/ui/testing/trace_capture.h"

using testing_support::LetIdle;

namespace {
class Frame : public ShownFrameTest<CTestFrame> {
protected:
    // Opens the Edit menu as a user does; null when it does not come up.
    QMenu* OpenEdit()
    {
        QMenu* edit = window->menuBar()->actions().front()->menu();
        edit->popup(window->mapToGlobal(QPoint(10, 10)));
        return testing_support::WaitFor([edit] { return edit->isVisible(); }) ? edit : nullptr;
    }

    CString Prompt() { return frame->StatusBar()->GetPaneText(0); }
};

TEST_F(Frame, AGreyedItemIsHighlightedAndPromptsButChoosingItDoesNothing)
{
    QMenu* edit = OpenEdit();
    ASSERT_NE(edit, nullptr);
    QAction* handled = edit->actions()[0];
    QAction* unhandled = edit->actions()[1];
    EXPECT_TRUE(handled->isEnabled());
    EXPECT_FALSE(unhandled->isEnabled()) << "nobody handles its command";

    std::vector<CString> prompts;
    std::vector<QAction*> highlighted;
    const auto look = [&] {
        prompts.push_back(Prompt());
        highlighted.push_back(edit->activeAction());
    };
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
        QTest::keyClick(edit, key);
        look();
    }
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Return);
    const bool openAfterReturn = edit->isVisible();
    QTest::mouseMove(edit, edit->actionGeometry(handled).center());
    look();
    QTest::mouseMove(edit, edit->actionGeometry(unhandled).center());
    look();
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(unhandled).center());
    LetIdle();
    EXPECT_TRUE(frame->m_carriedOut.empty());

    EXPECT_EQ(prompts,
              (std::vector<CString>{"Does what it says", "Would do more", "Does what it says",
                                    "Does what it says", "Would do more"}));
    EXPECT_EQ(highlighted, (std::vector<QAction*>{handled, unhandled, handled, handled, unhandled}))
        << "the arrows go round through the greyed item";
    EXPECT_TRUE(openAfterReturn) << "Enter on a greyed item leaves the menu open";

    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Return);
    LetIdle();
    EXPECT_EQ(frame->m_carriedOut, std::vector<UINT>({kHandledCommand}));
    EXPECT_EQ(Prompt(), "Ready") << "the menu closed";
}

// With the trace on, the routing of a command that nobody takes is written target by target,
// both when its menu opens and when it is sent all the same, which does not run it; at the level
// of commands no other message is written (a click is, at the level of all messages), and
// without the trace nothing at all.
struct HeardItem {
    QString name;
    QStringList keyBindings;
    bool operator==(const HeardItem&) const = default;
};

void PrintTo(const HeardItem& item, std::ostream* out)
{
    *out << '"' << item.name.toStdString() << "\" bound to "
         << item.keyBindings.join(", ").toStdString();
}

// A menu item as a screen reader reaches it: a child of its menu's interface.
HeardItem HeardItemOf(QWidget* menu, int index)
{
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(menu)->child(index);
    QAccessibleActionInterface* actions = item->actionInterface();
    if (!actions || actions->actionNames().isEmpty()) return {item->text(QAccessible::Name), {}};
    return {item->text(QAccessible::Name),
            actions->keyBindingsForAction(actions->actionNames().front())};
}

TEST_F(Frame, AMenuItemIsHeardByItsNameAndBoundToItsMnemonicAndItsAcceleratorKey)
{
    QMenu* edit = OpenEdit();
    ASSERT_NE(edit, nullptr);
    const std::vector<HeardItem> heard{HeardItemOf(window->menuBar(), 0), HeardItemOf(edit, 0),
                                       HeardItemOf(edit, 1)};
    EXPECT_EQ(heard, std::vector<HeardItem>({{"Edit", {"Alt+E"}},
                                             {"Handled", {"Alt+H", "Ctrl+H"}},
                                             {"Unhandled", {"Alt+U"}}}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->child(0)->role(),
              QAccessible::MenuItem);
    edit->close();

    // The accelerator table still sends the command, once.
    QTest::keyClick(window, Qt::Key_H, Qt::ControlModifier);
    LetIdle();
    EXPECT_EQ(frame->m_carriedOut, std::vector<UINT>({kHandledCommand}));
}

TEST_F(Frame, TheTraceShowsTheRouteOfACommandThatNobodyHandlesAndItsItemGreyed)
{
    const std::vector<std::string> expected = {
        " WM_INITMENUPOPUP a menu of 2 items",
        "  update 33025: asked CFrameWnd, CWinApp: no update handler",
        "  enable 33025: asked CFrameWnd: CFrameWnd handles it, enabled",
        "  update 33026: asked CFrameWnd, CWinApp: no update handler",
        "  enable 33026: asked CFrameWnd, CWinApp: nobody handles it, the item is greyed",
        " WM_COMMAND 33026 from a menu or bar",
        "  update 33026: asked CFrameWnd, CWinApp: no update handler",
        "  enable 33026: asked CFrameWnd, CWinApp: nobody handles it, the item is greyed",
    };
    // A message's line names the window first: "CFrameWnd (class ..., id 0) WM_COMMAND ...".
    const auto matches = [](const std::string& line, const std::string& wanted) {
        if (wanted.rfind("  ", 0) == 0) return line == wanted;
        return line.rfind("CFrameWnd (class PlainWindow:", 0) == 0 &&
               line.ends_with(", id 0)" + wanted);
    };
    for (const auto level :
         {message_trace::Level::off, message_trace::Level::commands, message_trace::Level::all}) {
        SCOPED_TRACE(static_cast<int>(level));
        TraceCapture trace(level);
        QMenu* edit = OpenEdit();
        ASSERT_NE(edit, nullptr);
        edit->close();
        LetIdle();
        frame->SendMessage(WM_COMMAND, kUnhandledCommand, 0);
        frame->SendMessage(WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(12, 34));
        const std::vector<std::string> lines = trace.Lines();
        EXPECT_TRUE(frame->m_carriedOut.empty());
        if (level == message_trace::Level::off) {
            EXPECT_EQ(lines, std::vector<std::string>());
            continue;
        }
        if (level == message_trace::Level::commands) {
            ASSERT_EQ(lines.size(), expected.size());
        }
        // Every message: the expected lines come in order among the others.
        std::size_t next = 0;
        for (const std::string& line : lines) {
            if (next < expected.size() && matches(line, expected[next])) ++next;
        }
        EXPECT_EQ(next, expected.size())
            << "missing: " << expected[std::min(next, expected.size() - 1)];
        if (level == message_trace::Level::all) {
            ASSERT_FALSE(lines.empty());
            EXPECT_TRUE(lines.back().ends_with(", id 0) WM_LBUTTONUP at (12, 34) MK_SHIFT"))
                << lines.back();
        }
    }
}

TEST_F(Frame, TheLockIndicatorsFollowTheLockKeysOnBothWays)
{
    struct Lock {
        Qt::Key key;
        int pane;
        const char* text;
    };
    const Lock locks[] = {
        {Qt::Key_CapsLock, 1, "CAP"}, {Qt::Key_NumLock, 2, "NUM"}, {Qt::Key_ScrollLock, 3, "SCRL"}};
    for (const Lock& lock : locks) {
        std::vector<CString> shown{frame->StatusBar()->GetPaneText(lock.pane)};
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(window->windowHandle(), lock.key);
            LetIdle();
            shown.push_back(frame->StatusBar()->GetPaneText(lock.pane));
        }
        EXPECT_EQ(shown, (std::vector<CString>{"", lock.text, ""})) << lock.text;
    }
}

// The system menu of a frame: what its styles allow, greyed where the window's state leaves
// nothing to do, each item prompting in the status bar while it is highlighted. Maximize, then
// Restore, chosen from it, do what they say.
TEST_F(Frame, ShiftF10OpensTheSystemMenuWhoseItemsPromptInTheStatusBar)
{
    struct State {
        const char* items;  // '~' marks a greyed item
        const char* chosen;
        bool maximizedAfter;
    };
    const State states[] = {
        {"~&Restore|&Move|&Size|Mi&nimize|Ma&ximize|-|&Close", "Ma&ximize", true},
        {"&Restore|~&Move|~&Size|Mi&nimize|~Ma&ximize|-|&Close", "&Restore", false},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.items);
        // A menu takes no highlight from a mouse that has not moved since it opened.
        QTest::mouseMove(window, QPoint(window->width() - 5, window->height() - 5));
        LetIdle();
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QStringList items;
        std::vector<CString> prompts;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                items << "-";
                continue;
            }
            items << (action->isEnabled() ? "" : "~") + action->text();
            if (action->text() == state.chosen) chosen = action;
            QTest::mouseMove(menu, menu->actionGeometry(action).center());
            prompts.push_back(Prompt());
        }
        EXPECT_EQ(items.join('|').toStdString(), state.items);
        EXPECT_EQ(prompts, (std::vector<CString>{"Restore it", "Move it", "Size it", "Minimise it",
                                                 "Maximise it", "Close it"}));
        ASSERT_NE(chosen, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        LetIdle();
        EXPECT_EQ(Prompt(), "Ready") << "the menu closed";
        EXPECT_EQ(window->isMaximized(), state.maximizedAfter);
    }
}

TEST_F(Frame, AnOwnedDialogComesUpBelowTheMenuBar)
{
    QPoint dialogAt;
    CDialog owned(kTestDialogId, frame);
    const auto modalAnswer = testing_support::WhenModal([&dialogAt](QWidget* dialog) {
        dialogAt = dialog->frameGeometry().topLeft();
        dialog->close();
    });
    owned.DoModal();
    EXPECT_EQ(dialogAt, window->mapToGlobal(QPoint(0, window->menuBar()->height())))
        << "the test template stands at (0, 0) of the frame's client area";
}
}  // namespace

namespace {
// A test frame that counts how often its routing is asked about a command.
class CCountingFrame : public CTestFrame {
public:
    int m_nAsked = 0;
    std::function<void()> m_whileHandled;  // runs inside the handled command's handling

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, const MessageEntry** pFound) override
    {
        ++m_nAsked;
        if (nID == kHandledCommand && nCode == CN_COMMAND && !pFound && m_whileHandled)
            m_whileHandled();
        return CTestFrame::OnCmdMsg(nID, nCode, pExtra, pFound);
    }
};

using IdleUpdate = ShownFrameTest<CCountingFrame>;
}  // namespace

// The bars' elements are asked about again only when something that their answers read may
// have changed since: a message handled, the locks changed. Idle moments after anything else,
// a repaint among them, ask nobody.
TEST_F(IdleUpdate, RoutesCommandsOnlyAfterSomethingThatCanChangeTheirState)
{
    QWidget elsewhere;  // a window of no frame
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    struct Case {
        const char* what;
        std::function<void()> happen;
        bool asks;
    };
    const Case cases[] = {
        {"idle moments after timers only",
         [] {
             for (int i = 0; i < 3; ++i)
                 QTimer::singleShot(0, [] {});
         },
         false},
        {"a repaint of the frame", [this] { window->repaint(); }, false},
        {"a key the frame handles", [this] { QTest::keyClick(window->windowHandle(), Qt::Key_A); },
         true},
        {"a command", [this] { frame->SendMessage(WM_COMMAND, kHandledCommand); }, true},
        {"Caps Lock typed into another window",
         [&] { QTest::keyClick(elsewhere.windowHandle(), Qt::Key_CapsLock); }, true},
    };
    for (const Case& c : cases) {
        LetIdle();
        frame->m_nAsked = 0;
        c.happen();
        LetIdle();
        LetIdle();
        EXPECT_EQ(frame->m_nAsked > 0, c.asks) << c.what << ": asked " << frame->m_nAsked;
    }
    QTest::keyClick(elsewhere.windowHandle(), Qt::Key_CapsLock);  // the lock as it was
}

// A handler that runs a loop of its own (a modal dialog's) may have changed what the bars show
// before it: the idle moments of that loop show it.
TEST_F(IdleUpdate, RoutesCommandsAtTheIdleMomentsOfALoopInsideAHandler)
{
    int askedInside = 0;
    frame->m_whileHandled = [&] {
        frame->m_nAsked = 0;
        LetIdle();
        askedInside = frame->m_nAsked;
    };
    LetIdle();
    frame->SendMessage(WM_COMMAND, kHandledCommand);
    EXPECT_GT(askedInside, 0);
}
