// Fractal's main frame on real widgets: its menus, keys, tool bar and status bar, the About box
// and how the frame ends.
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "fractal/testing/frame_fixture.h"
#include "platform/core/diagnostics.h"
#include "platform/testing/modal.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/menu.h"
#include "platform/ui/resources.h"

using testing_support::LetIdle;
using testing_support::WhenModal;

namespace {
// A view that takes every command and keeps a list of them, to see what reaches it.
class CommandLog : public CWnd {
public:
    // In order of arrival with repeats kept, so a test can compare the whole sequence and not just
    // which commands came.
    std::vector<UINT> commands;

    void OnAnyCommand(UINT nID) { commands.push_back(nID); }

    const MessageMap* GetMessageMap() const override
    {
        // One range entry takes every id from 0x8000 up, which covers the menu, key and button
        // commands used below. Having a handler also enables their items: Cut, Copy and Paste are
        // greyed with the ordinary view but can be clicked with this one.
        static const MessageMap map{
            CWnd::GetMessageMap(),
            {
                msg::CommandRange(0x8000, 0xFFFF, &CommandLog::OnAnyCommand),
            },
        };
        return &map;
    }
};

// The About box, answered with its OK button; its caption, or "" when none opened.
testing_support::Answer AnswerAboutBox(QWidget* mainWindow, QString& caption)
{
    // The caller arranges this before it opens the box and keeps the returned object until the box
    // has closed. The caption is written through a reference, so the caller's string has to live
    // at least as long.
    return WhenModal(
        [&caption](QWidget* about) {
            // Read before the click, because OK closes the box.
            caption = about->windowTitle();
            for (QPushButton* button : about->findChildren<QPushButton*>()) {
                if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
            }
        },
        mainWindow);
}

TEST_F(FractalFrame, MenusHaveTheirItemsInOrderEnabledWhileSomebodyHandlesThem)
{
    EXPECT_EQ(window->windowTitle(), "Fractal");
    QStringList titles;
    for (QAction* action : window->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Help"}));

    // Save is the view's, Exit and About the application's; nothing takes Undo, Cut, Copy, Paste.
    EXPECT_EQ(ItemsSeen("&File"),
              (std::vector<ItemSeen>{{"Save", true, false}, {"E&xit", true, false}}));
    // The separator counts as an enabled, unchecked item here, and as an item in the positions
    // used further down: Cut is number 2, not 1.
    EXPECT_EQ(ItemsSeen("&Edit"), (std::vector<ItemSeen>{{"&Undo\tCtrl+Z", false, false},
                                                         {"-", true, false},
                                                         {"Cu&t\tCtrl+X", false, false},
                                                         {"&Copy\tCtrl+C", false, false},
                                                         {"&Paste\tCtrl+V", false, false}}));
    EXPECT_EQ(ItemsSeen("&View"),
              (std::vector<ItemSeen>{{"&Toolbar", true, true}, {"&Status Bar", true, true}}));
    EXPECT_EQ(ItemsSeen("&Help"), (std::vector<ItemSeen>{{"&About Fractal...", true, false}}));

    // The second half looks at the same menus through CMenu, by command id instead of by text. A
    // separator has the id 0.
    const CMenu* menu = frame->GetMenu();
    ASSERT_NE(menu, nullptr);
    const std::vector<std::vector<UINT>> ids{
        {ID_FILE_SAVE, ID_APP_EXIT},
        {ID_EDIT_UNDO, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE},
        {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR},
        {ID_APP_ABOUT},
    };
    // An assertion and not an expectation: the loop below uses each index for both the menu and
    // the table, so their lengths have to agree first.
    ASSERT_EQ(menu->GetMenuItemCount(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const CMenu* popup = menu->GetSubMenu(static_cast<int>(i));
        std::vector<UINT> seen;
        for (UINT j = 0; j < popup->GetMenuItemCount(); ++j)
            seen.push_back(popup->GetMenuItemID(static_cast<int>(j)));
        EXPECT_EQ(seen, ids[i]) << "pop-up " << i;
    }
}

TEST_F(FractalFrame, SaveIsCarriedOutByTheViewAlthoughNeitherFrameNorApplicationHandleIt)
{
    const MessageEntry* found = nullptr;
    EXPECT_TRUE(frame->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, &found));
    EXPECT_TRUE(view->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, &found));
    // The qualified name bypasses the virtual call and runs the base class's routing alone. That
    // it finds no handler while the call through the frame above does shows that the way to the
    // view is added by a class derived from CFrameWnd.
    EXPECT_FALSE(frame->CFrameWnd::OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, &found));
}

// Uses no fixture, because the frame has to be built around a CommandLog instead of the program's
// own view. It therefore also has to destroy its frame itself.
TEST(FractalFrameRouting, EveryCommandOfMenusKeysAndButtonsReachesTheViewFirst)
{
    auto log = std::make_unique<CommandLog>();
    // The frame takes over the view with the move below, so this plain pointer is the only way
    // left to read the log. It must not be used once the frame is destroyed.
    CommandLog* seen = log.get();
    // Never deleted here: the frame deletes itself when its window is destroyed.
    auto* frame = new (Here()) CMainFrame(std::move(log));
    ASSERT_TRUE(frame->LoadFrame(128));
    frame->ShowWindow(SW_SHOW);
    auto* window = static_cast<QMainWindow*>(qt_bridge::WidgetOf(frame->m_hWnd));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // The keys in the order of the table.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {Qt::Key_C, Qt::ControlModifier},      {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_Backspace, Qt::AltModifier},  {Qt::Key_Delete, Qt::ShiftModifier},
        {Qt::Key_F6, Qt::NoModifier},          {Qt::Key_F6, Qt::ShiftModifier},
        {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_X, Qt::ControlModifier},      {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_S, Qt::ControlModifier},
    };
    // Ctrl+S goes last and has no entry in the table, so it must add nothing to the log.
    for (const auto& k : keys)
        QTest::keyClick(window, k.key, k.modifiers);
    LetIdle();
    // Copy, Paste, Undo and Cut appear twice because each has two keys, for instance Ctrl+C and
    // Ctrl+Insert for Copy. Together with the two pane keys that makes ten commands from eleven
    // key presses.
    EXPECT_EQ(
        seen->commands,
        (std::vector<UINT>{ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_UNDO, ID_EDIT_CUT, ID_NEXT_PANE,
                           ID_PREV_PANE, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CUT, ID_EDIT_UNDO}))
        << "ten keys send their commands; Ctrl+S is none of them";

    // Emptied before each new source of commands, so that the comparison sees only what the menu,
    // or later the tool bar, has sent.
    seen->commands.clear();
    for (QAction* action : window->menuBar()->actions()) {
        if (action->text() != "&File") continue;
        action->menu()->popup(QPoint(0, 0));
        // Save is the first item of the File menu. Since no key sends it, the menu is the way
        // tested here.
        action->menu()->actions().front()->trigger();
        action->menu()->hide();
    }
    LetIdle();
    EXPECT_EQ(seen->commands, std::vector<UINT>{ID_FILE_SAVE}) << "Save from the menu";

    seen->commands.clear();
    for (QToolButton* button : window->findChild<QToolBar*>()->findChildren<QToolButton*>()) {
        // Skips buttons without an action, such as the extension button that Qt itself keeps in a
        // tool bar.
        if (button->defaultAction() && !button->defaultAction()->isSeparator())
            QTest::mouseClick(button, Qt::LeftButton);
    }
    LetIdle();
    EXPECT_EQ(seen->commands,
              (std::vector<UINT>{ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_APP_ABOUT}));
    frame->DestroyWindow();
}

TEST_F(FractalFrame, KeysOfCommandsThatNobodyHandlesDoNothing)
{
    // The keys work as shortcuts of the window, so it has to be active; otherwise the test would
    // pass merely because no key had any effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Z, Qt::ControlModifier},
                                         {Qt::Key_Backspace, Qt::AltModifier},
                                         {Qt::Key_X, Qt::ControlModifier},
                                         {Qt::Key_Delete, Qt::ShiftModifier},
                                         {Qt::Key_F6, Qt::NoModifier}}) {
        QTest::keyClick(window, key, modifiers);
    }
    LetIdle();
    // Nothing happened if the frame is still the main window and the view still has no picture,
    // the state it has after start-up.
    EXPECT_EQ(theApp.m_pMainWnd, frame);
    EXPECT_TRUE(view->m_image.IsNull());
}

TEST_F(FractalFrame, AcceleratorTableIsFractalsOwn)
{
    const std::vector<ACCEL>* table = resources::FindAccelerators(128);
    ASSERT_NE(table, nullptr);
    std::vector<std::tuple<BYTE, WORD, WORD>> entries;
    for (const ACCEL& a : *table)
        entries.emplace_back(a.fVirt, a.key, a.cmd);
    constexpr BYTE key = FVIRTKEY | FNOINVERT;
    // The order of the entries counts as well as their contents. Ids and key codes are written as
    // numbers, so a changed constant shows up here, while the routing test above uses the names:
    // 0x2D with FCONTROL and 57634 is its Ctrl+Insert for Copy.
    EXPECT_EQ(entries, (std::vector<std::tuple<BYTE, WORD, WORD>>{
                           {key | FCONTROL, 'C', 57634},
                           {key | FCONTROL, 'V', 57637},
                           {key | FALT, 0x08, 57643},
                           {key | FSHIFT, 0x2E, 57635},
                           {key, 0x75, 57680},
                           {key | FSHIFT, 0x75, 57681},
                           {key | FCONTROL, 0x2D, 57634},
                           {key | FSHIFT, 0x2D, 57637},
                           {key | FCONTROL, 'X', 57635},
                           {key | FCONTROL, 'Z', 57643},
                       }));
}

TEST_F(FractalFrame, ToolBarHasCutCopyPasteAndAboutWithTipsAndOnlyAboutEnabled)
{
    QToolBar* bar = ToolBar();
    ASSERT_NE(bar, nullptr);
    struct Button {
        UINT id;
        QString tip;
        bool enabled;
        bool operator==(const Button&) const = default;
    };
    std::vector<Button> buttons;
    for (QAction* action : bar->actions()) {
        // The id is kept in the action's data. A separator has none, and toUInt() then gives 0,
        // which is the id expected for it below.
        buttons.push_back({action->data().toUInt(), action->toolTip(), action->isEnabled()});
        if (!action->isSeparator()) {
            // value(0) gives an invalid size for an icon without any picture, so a missing icon
            // fails the comparison instead of reading past the end of the list.
            EXPECT_EQ(action->icon().availableSizes().value(0), QSize(16, 15));
        }
    }
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    EXPECT_TRUE((buttons == std::vector<Button>{{ID_EDIT_CUT, "Cut", false},
                                                {ID_EDIT_COPY, "Copy", false},
                                                {ID_EDIT_PASTE, "Paste", false},
                                                {0, "", true},
                                                {ID_APP_ABOUT, "About", true}}));
    EXPECT_EQ(window->toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas) << "it docks on any side";
    EXPECT_TRUE(bar->isMovable());
    EXPECT_TRUE(bar->isFloatable());
}

TEST_F(FractalFrame, ToolBarDocksOnAnotherSideAndComesBackToTheTop)
{
    QToolBar* bar = ToolBar();
    // Taken while the bar is still at the top, to compare with the view's place after docking.
    const CRect before = [this] {
        CRect r;
        view->GetWindowRect(&r);
        return r;
    }();
    frame->DockControlBar(frame->GetControlBar(IDW_TOOLBAR), IDW_DOCKBAR_LEFT);
    EXPECT_EQ(window->toolBarArea(bar), Qt::LeftToolBarArea);
    CRect left;
    view->GetWindowRect(&left);
    EXPECT_GT(left.left, before.left) << "the view takes the space the bar leaves";
    // The top edge moves up because the row that the bar filled above the view is free now.
    EXPECT_LT(left.top, before.top);
    // Without a side the bar goes back to the top.
    frame->DockControlBar(frame->GetControlBar(IDW_TOOLBAR));
    EXPECT_EQ(window->toolBarArea(bar), Qt::TopToolBarArea);
}

TEST_F(FractalFrame, AboutFromTheHelpMenuAndFromTheToolBarOpensTheAboutBox)
{
    QString fromMenu;
    // Has to come before Choose: the box is modal, so the call that opens it does not return until
    // somebody has answered it. The same holds for the click on the button below.
    const auto menuAnswer = AnswerAboutBox(window, fromMenu);
    Choose("&About Fractal...", "&Help");
    EXPECT_EQ(fromMenu, "About Fractal");

    QString fromButton;
    const auto buttonAnswer = AnswerAboutBox(window, fromButton);
    // The button is found by its command id, not by its position, and clicked as a widget, so the
    // whole way from mouse to command is tested.
    for (QAction* action : ToolBar()->actions()) {
        if (action->data().toUInt() == ID_APP_ABOUT)
            QTest::mouseClick(ToolBar()->widgetForAction(action), Qt::LeftButton);
    }
    LetIdle();
    EXPECT_EQ(fromButton, "About Fractal");
    EXPECT_EQ(theApp.m_pMainWnd, frame) << "closing the About box changes nothing else";
}

TEST_F(FractalFrame, MessagePaneShowsReadyAndThePromptOfTheHighlightedItemOrButton)
{
    CStatusBar* bar = StatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPaneText(0), "Ready");

    QMenu* edit = Menu("&Edit");
    edit->popup(window->mapToGlobal(QPoint(10, 10)));
    // Item 2 is Cut, since Undo is 0 and the separator is 1.
    edit->actions()[2]->hover();
    EXPECT_EQ(bar->GetPaneText(0), "Cut the selection and put it on the Clipboard");
    edit->hide();
    LetIdle();
    EXPECT_EQ(bar->GetPaneText(0), "Ready");

    QMenu* file = Menu("&File");
    file->popup(window->mapToGlobal(QPoint(10, 10)));
    file->actions()[0]->hover();
    // An item without a prompt empties the pane; the text does not fall back to Ready while the
    // item is highlighted.
    EXPECT_EQ(bar->GetPaneText(0), "") << "Save has no prompt";
    file->actions()[1]->hover();
    EXPECT_EQ(bar->GetPaneText(0), "Quit the application; prompts to save documents");
    file->hide();
    LetIdle();

    // About is the last of the bar's five actions.
    QAction* about = ToolBar()->actions().back();
    about->hover();
    EXPECT_EQ(bar->GetPaneText(0), "Display program information, version number and copyright");
    // hover() only announces the highlight and moves no real pointer, so the leaving has to be
    // sent by hand. sendEvent delivers it before it returns, and the pane can be read at once.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ToolBar()->widgetForAction(about), &leave);
    EXPECT_EQ(bar->GetPaneText(0), "Ready");
}

TEST_F(FractalFrame, IndicatorsShowTheirTextsWhileTheLockKeysAreOn)
{
    CStatusBar* bar = StatusBar();
    ASSERT_NE(bar, nullptr);
    // Pane 0 is the message pane and has ID_SEPARATOR as its id; the three indicators follow as
    // panes 1 to 3.
    const std::vector<UINT> ids{ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                ID_INDICATOR_SCRL};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bar->GetItemID(i), ids[static_cast<std::size_t>(i)]);

    const struct {
        Qt::Key key;
        int pane;
        const char* text;
    } locks[] = {
        {Qt::Key_CapsLock, 1, "CAP"}, {Qt::Key_NumLock, 2, "NUM"}, {Qt::Key_ScrollLock, 3, "SCRL"}};
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto& lock : locks) {
        EXPECT_EQ(bar->GetPaneText(lock.pane), "") << lock.text;
        // Sent to the QWindow and not to the widget as the other keys are, so that the press
        // passes through the application's own key handling. Each key is pressed twice, on and off
        // again, which leaves the locks as they were for the tests that follow.
        QTest::keyClick(window->windowHandle(), lock.key);
        LetIdle();
        EXPECT_EQ(bar->GetPaneText(lock.pane), lock.text);
        QTest::keyClick(window->windowHandle(), lock.key);
        LetIdle();
        EXPECT_EQ(bar->GetPaneText(lock.pane), "") << lock.text;
    }
}

TEST_F(FractalFrame, ViewsTogglesHideAndShowTheBarsAndCheckTheirItems)
{
    // The same command hides a visible bar and shows a hidden one, and the check mark follows the
    // bar's state.
    Choose("&Toolbar", "&View");
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_EQ(ItemsSeen("&View"),
              (std::vector<ItemSeen>{{"&Toolbar", true, false}, {"&Status Bar", true, true}}));
    Choose("&Toolbar", "&View");
    EXPECT_TRUE(ToolBar()->isVisible());
    EXPECT_EQ(ItemsSeen("&View"),
              (std::vector<ItemSeen>{{"&Toolbar", true, true}, {"&Status Bar", true, true}}));

    const int viewHeight = view->m_rect.bottom;
    // Both heights are read while the bar is visible. If the view is 180 high and the bar 20, the
    // view has to be 200 high without the bar and 180 again once it is back.
    const int statusHeight = window->statusBar()->height();
    Choose("&Status Bar", "&View");
    EXPECT_FALSE(window->statusBar()->isVisible());
    EXPECT_EQ(view->m_rect.bottom, viewHeight + statusHeight) << "the view takes its height";
    EXPECT_EQ(ItemsSeen("&View"),
              (std::vector<ItemSeen>{{"&Toolbar", true, true}, {"&Status Bar", true, false}}));
    Choose("&Status Bar", "&View");
    EXPECT_EQ(view->m_rect.bottom, viewHeight);
}

TEST_F(FractalFrame, ActivatingTheFrameGivesTheKeyboardFocusToTheView)
{
    // Another window takes the activation first, so that activating the frame is a real change; a
    // frame that is already active would not have to pass the focus on.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), ViewClient());

    // The second way in: focus set on the frame directly, without any activation, has to end up at
    // the view too.
    frame->SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), view) << "the frame hands its focus on";
}

TEST_F(FractalFrame, ExitAndTheCloseBoxDestroyTheFrameWhichDeletesItself)
{
    const auto framesAlive = [] {
        int alive = 0;
        // rfind with position 0 can match only at the start of the line, so this is a test for the
        // prefix, and each match adds 1.
        for (const std::string& line : diagnostics::LiveObjects())
            alive += line.rfind("fractal(", 0) == 0;
        return alive;
    };
    // The count of 2 is expected only where diagnostics are enabled; the checks for 0 below are
    // made in either case.
    if constexpr (diagnostics::kEnabled) {
        EXPECT_EQ(framesAlive(), 2) << "the frame and its view, tagged where start-up made them";
    }
    Choose("E&xit");
    // A null main window also tells TearDown that there is nothing left to destroy.
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(framesAlive(), 0);

    // The application object can start a second frame after the first has gone. The fixture's
    // frame, window and view still point to the old, deleted objects, so the new window is fetched
    // from theApp.
    ASSERT_TRUE(theApp.InitInstance());
    auto* again = static_cast<QMainWindow*>(qt_bridge::WidgetOf(theApp.m_pMainWnd->m_hWnd));
    // Closing the window itself, as its close box does, has to end the same way as the Exit
    // command.
    again->close();
    LetIdle();
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(framesAlive(), 0);
}
}  // namespace
