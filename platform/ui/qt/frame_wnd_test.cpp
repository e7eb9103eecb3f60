// Frames and the windows in them: the active view sees commands first and takes the focus,
// closing the main frame asks the application's documents first, a menu's update survives a
// handler that puts items in, and destroying a window tells its whole family while it stands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/testing/modal.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/winapp.h"
#include "platform/ui/window_classes.h"

namespace {
// One command for the view alone, one for the frame alone and one that both handle, so that the
// line it leaves names who took it.
constexpr UINT kViewCommand = 40001;
constexpr UINT kFrameCommand = 40002;
constexpr UINT kBothCommand = 40003;

// Who took which command, and who was told of its destruction, in order.
std::vector<std::string> journal;

// Starts each line with its own name, so that two views in one tree can be told apart in the
// shared journal.
class JournalView : public CWnd {
public:
    explicit JournalView(std::string name) : m_name(std::move(name)) {}
    const MessageMap* GetMessageMap() const override
    {
        // Built at the first call and kept, as the caller gets its address. The base map is named
        // so that what is not listed here still reaches CWnd's handlers.
        static const MessageMap map{CWnd::GetMessageMap(),
                                    {
                                        msg::Command(kViewCommand, &JournalView::OnViewCommand),
                                        msg::Command(kBothCommand, &JournalView::OnBothCommand),
                                        msg::On<WM_DESTROY>(&JournalView::OnDestroy),
                                    }};
        return &map;
    }
    void OnViewCommand() { journal.push_back(m_name + " view command"); }
    void OnBothCommand() { journal.push_back(m_name + " both"); }
    void OnDestroy()
    {
        // The parent still stands while its children are told.
        journal.push_back(m_name + " destroyed, parent " + (GetParent() ? "there" : "gone"));
    }

private:
    std::string m_name;
};

class JournalFrame : public CFrameWnd {
public:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{CFrameWnd::GetMessageMap(),
                                    {
                                        msg::Command(kFrameCommand, &JournalFrame::OnFrameCommand),
                                        msg::Command(kBothCommand, &JournalFrame::OnBothCommand),
                                        msg::On<WM_DESTROY>(&JournalFrame::OnDestroy),
                                    }};
        return &map;
    }
    void OnFrameCommand() { journal.push_back("frame command"); }
    void OnBothCommand() { journal.push_back("frame both"); }
    void OnDestroy() { journal.push_back("frame destroyed"); }
    // Writes its line before the base call, which deletes the frame: after that nothing of the
    // object may be touched. frameAlive looks for this line.
    void PostNcDestroy() override
    {
        journal.push_back("frame gone");
        CFrameWnd::PostNcDestroy();
    }
};

// The application's documents as a closing frame sees them: a fixed answer to the question.
class AnsweringDocuments : public AppDocuments {
public:
    explicit AnsweringDocuments(BOOL answer) : m_answer(answer) {}
    void OnFileNew() override {}
    void OnFileOpen() override {}
    void OnFilePrintSetup() override {}
    // FALSE stands for a user who cancels, and keeps the closing frame open.
    BOOL SaveAllModified() override
    {
        journal.push_back("asked");
        return m_answer;
    }
    void CloseAllDocuments(BOOL) override { journal.push_back("documents closed"); }
    void SaveSettings() override {}

private:
    BOOL m_answer;
};

// A shown frame with one child view that is not yet active. The view belongs to the fixture and
// outlives its window, so a test can still look at it after the frame is destroyed.
class Frames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A "frame gone" left by an earlier test would make TearDown leave this frame standing.
        journal.clear();
        frame = new JournalFrame;
        ASSERT_TRUE(frame->CreateEx(0, nullptr, "Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200),
                                    nullptr, 0));
        view = std::make_unique<JournalView>("pane");
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), frame,
                                 IDW_PANE_FIRST));
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qt_bridge::WidgetOf(frame->m_hWnd)));
    }
    void TearDown() override
    {
        // The application outlives the test, so neither the answering documents nor a pointer to
        // this frame may stay in it for the next one.
        CurrentApp()->m_pDocManager.reset();
        CurrentApp()->m_pMainWnd = nullptr;
        if (frameAlive()) frame->DestroyWindow();
    }
    // Judged by the journal, since the pointer tells nothing once the frame has deleted itself. A
    // test must therefore not clear the journal after the frame is gone, or TearDown would use a
    // deleted object.
    bool frameAlive() const
    {
        return std::find(journal.begin(), journal.end(), "frame gone") == journal.end();
    }
    // Sends the command as a menu does: the id in the low word, a zero high word (the ids are
    // below 65536) and no control. The handlers have run when SendMessage returns, so the journal
    // can be read at once.
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }

    JournalFrame* frame = nullptr;  // deletes itself with its window
    std::unique_ptr<JournalView> view;
};

TEST_F(Frames, TheActiveViewSeesEveryCommandFirstAndTheFrameGetsWhatItLeaves)
{
    // Being a child in the frame's first pane does not make the view active, so the command goes
    // to the frame alone.
    Command(kBothCommand);
    EXPECT_EQ(journal, std::vector<std::string>{"frame both"}) << "no active view yet";

    journal.clear();
    frame->SetActiveView(view.get());
    EXPECT_EQ(frame->GetActiveView(), view.get());
    // Both could take this one, yet only the view's line appears: a command that the view handles
    // stops there. The frame's own command is not in the view's map and passes on.
    Command(kBothCommand);
    Command(kViewCommand);
    Command(kFrameCommand);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"pane both", "pane view command", "frame command"}));

    journal.clear();
    // The frame has no handler for this command either, so an empty journal shows that the view
    // was left out.
    frame->SetActiveView(nullptr);
    Command(kViewCommand);
    EXPECT_TRUE(journal.empty()) << "a view that is no longer active sees nothing";
}

TEST_F(Frames, TheFocusThatReachesTheFrameGoesOnToItsActiveView)
{
    frame->SetActiveView(view.get(), FALSE);
    QWidget* window = qt_bridge::WidgetOf(frame->m_hWnd);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The frame had the focus before it had a view; it comes back to it, as after a click on
    // its caption.
    window->clearFocus();
    // Setting the focus on a widget that already has it changes nothing, hence the clearing
    // before.
    window->setFocus();
    EXPECT_TRUE(testing_support::WaitFor([&] { return CWnd::GetFocus() == view.get(); }));
}

TEST_F(Frames, ClosingTheMainFrameAsksItsDocumentsAndStaysWhenTheUserCancels)
{
    CurrentApp()->m_pMainWnd = frame;
    CurrentApp()->m_pDocManager = std::make_unique<AnsweringDocuments>(FALSE);
    // A refused close leaves just the question in the journal: no documents closed, no window told
    // of destruction.
    qt_bridge::WidgetOf(frame->m_hWnd)->close();  // the close box
    EXPECT_EQ(journal, std::vector<std::string>{"asked"});
    EXPECT_TRUE(frameAlive());
    EXPECT_TRUE(frame->IsWindowVisible());

    journal.clear();
    CurrentApp()->m_pDocManager = std::make_unique<AnsweringDocuments>(TRUE);
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);  // the system menu's Close
    // Consent runs the whole order: the question, the closing of the documents while the window
    // still stands, the news from frame to pane, and last the frame's own end. From here on the
    // frame pointer dangles, so the next check looks only at the application.
    EXPECT_EQ(journal, (std::vector<std::string>{"asked", "documents closed", "frame destroyed",
                                                 "pane destroyed, parent there", "frame gone"}));
    EXPECT_EQ(CurrentApp()->m_pMainWnd, nullptr);
}

TEST_F(Frames, DestroyingAWindowTellsItThenEachOfItsChildrenWhileTheirParentsStand)
{
    // A third level shows that the news goes down the whole tree, not just to the frame's direct
    // children.
    JournalView inner("inner");
    ASSERT_TRUE(
        inner.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), view.get(), 1));
    frame->DestroyWindow();
    EXPECT_EQ(journal, (std::vector<std::string>{"frame destroyed", "pane destroyed, parent there",
                                                 "inner destroyed, parent there", "frame gone"}));
    // Both view objects still exist; only their windows are gone, and their handles have been set
    // to null.
    EXPECT_EQ(view->m_hWnd, nullptr);
    EXPECT_EQ(inner.m_hWnd, nullptr);
}

TEST(WindowBridges, AWidgetNoLongerLeadsToABridgeThatIsGone)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, PlainWindowClass(0), "Window", WS_OVERLAPPEDWINDOW,
                                CRect(0, 0, 100, 100), nullptr, 0));
    // Fetched while the handle is there, because deleting the bridge sets m_hWnd to null.
    QWidget* widget = qt_bridge::WidgetOf(window.m_hWnd);
    ASSERT_EQ(WindowBridge::Of(widget), window.m_hWnd);
    // Deletes the bridge alone. The widget survives it, so the lookup must give null and not the
    // old address, and the test has to delete the widget itself.
    delete window.m_hWnd;
    EXPECT_EQ(WindowBridge::Of(widget), nullptr);
    EXPECT_EQ(window.m_hWnd, nullptr);
    delete widget;
}

// A target whose update of one item replaces it by a run of items of its own, as the recent-file
// list does, and names them.
class ListingTarget : public CCmdTarget {
public:
    const MessageMap* GetMessageMap() const override
    {
        // Item 200 has an update handler; 201 and 300 have just a command handler, which is enough
        // for an update to enable them.
        static const MessageMap map{CCmdTarget::GetMessageMap(),
                                    {
                                        msg::UpdateCommandUI(200, &ListingTarget::OnUpdateList),
                                        msg::Command(200, &ListingTarget::OnEntry),
                                        msg::Command(201, &ListingTarget::OnEntry),
                                        msg::Command(300, &ListingTarget::OnEntry),
                                    }};
        return &map;
    }
    void OnUpdateList(CCmdUI* pCmdUI)
    {
        ++updates;
        // Noted before the insertion below, so these are the count and place that the update began
        // with: 4 and 1 in the test.
        seenCount = pCmdUI->m_nIndexMax;
        seenIndex = pCmdUI->m_nIndex;
        pCmdUI->SetText("&1 first");
        pCmdUI->Enable(TRUE);
        // With the item at 1 the new one goes in at 2, just before the separator. It starts grayed
        // although 201 has a command handler: an update that went on to it would enable it and so
        // give itself away.
        pCmdUI->m_pMenu->InsertMenu(pCmdUI->m_nIndex + 1, MF_BYPOSITION | MF_GRAYED, 201,
                                    "&2 second");
    }
    void OnEntry() {}

    int updates = 0;
    UINT seenCount = 0;
    UINT seenIndex = 0;
};

class ListingFrame : public CFrameWnd {
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, const MessageEntry** pFound) override
    {
        return target.OnCmdMsg(nID, nCode, pExtra, pFound) ||
               CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pFound);
    }
    ListingTarget target;
};

// The menu grows from 4 to 5 items while it is walked. A walk that ended at the old count would
// stop with the separator at 3 and leave the last item, now at 4, grayed.
TEST(MenuUpdate, AHandlerThatPutsItemsInTheMenuIsAskedOnceAndTheUpdateGoesOnAfterThem)
{
    auto* frame = new ListingFrame;
    ASSERT_TRUE(frame->CreateEx(0, nullptr, "Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100),
                                nullptr, 0));
    CMenu menu;
    // The starting states are the opposite of the expected ones: 100 starts enabled and has no
    // handler, 200 and 300 start grayed and have one.
    menu.AppendMenu(MF_STRING, 100, "&Nobody's");
    menu.AppendMenu(MF_STRING | MF_GRAYED, 200, "Recent File");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, 300, "E&xit");

    frame->OnInitMenuPopup(&menu);
    EXPECT_EQ(frame->target.updates, 1);
    EXPECT_EQ(frame->target.seenCount, 4u);
    EXPECT_EQ(frame->target.seenIndex, 1u);
    ASSERT_EQ(menu.GetMenuItemCount(), 5u);
    // The separator takes a position of its own, with id 0 and no text.
    const std::vector<std::pair<UINT, CString>> expected{
        {100, "&Nobody's"}, {200, "&1 first"}, {201, "&2 second"}, {0, ""}, {300, "E&xit"}};
    for (UINT i = 0; i < expected.size(); ++i) {
        CString text;
        menu.GetMenuString(i, text, MF_BYPOSITION);
        EXPECT_EQ(menu.GetMenuItemID(static_cast<int>(i)), expected[i].first) << i;
        EXPECT_EQ(text, expected[i].second) << i;
    }
    EXPECT_TRUE(menu.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED) << "nobody takes 100";
    EXPECT_FALSE(menu.GetMenuState(1, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_TRUE(menu.GetMenuState(2, MF_BYPOSITION) & MF_GRAYED)
        << "the inserted item keeps what its inserter gave it: it was not asked again";
    EXPECT_FALSE(menu.GetMenuState(4, MF_BYPOSITION) & MF_GRAYED) << "the items after it are";
    frame->DestroyWindow();
}
}  // namespace
