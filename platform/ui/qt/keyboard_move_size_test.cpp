// Move and Size of the system menu where the program moves the window itself, as without a
// window manager: driven by the keys as a user drives them, with a view in the frame that must
// get none of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "platform/testing/idle.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/qt/window_manager.h"
#include "platform/ui/testing/shown_frame_test.h"
#include "platform/ui/window_classes.h"

using testing_support::LetIdle;

namespace {
// A view that keeps every key message it gets.
class KeyLoggingView : public CWnd {
public:
    std::vector<UINT> keys;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The key messages: from WM_KEYDOWN up to the platform's last one, 0x0109.
        if (message >= WM_KEYDOWN && message <= 0x0109) keys.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class KeyboardMoveSize : public ShownFrameTest<CTestFrame> {
protected:
    void SetUp() override
    {
        ShownFrameTest::SetUp();
        ASSERT_TRUE(view.CreateEx(0, PlainWindowClass(0), nullptr, WS_CHILD | WS_VISIBLE,
                                  CRect(0, 0, 100, 100), frame, IDW_PANE_FIRST));
        viewWidget = view.m_hWnd->client();
        view.SetFocus();
        window->move(100, 100);
        window->resize(400, 300);
        LetIdle();
    }

    void TearDown() override
    {
        view.DestroyWindow();
        ShownFrameTest::TearDown();
    }

    // Chooses the item with the mnemonic from the system menu, opened by Alt+Space.
    void Choose(Qt::Key mnemonic)
    {
        // The offscreen platform leaves no window active once a menu has closed.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(viewWidget, Qt::Key_Space, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, mnemonic);
        LetIdle();
        view.keys.clear();
    }

    window_manager::Pretend noWindowManager{{false, window_manager::Mover::program}};
    KeyLoggingView view;
    QWidget* viewWidget = nullptr;
};

TEST_F(KeyboardMoveSize, ArrowsMoveTheWindowOrItsEdgesReturnKeepsEscapePutsItBack)
{
    struct Case {
        const char* name;
        Qt::Key item;
        std::vector<Qt::Key> keys;
        QRect after;  // the window's geometry after the keys
    };
    const QRect before(100, 100, 400, 300);
    const Case cases[] = {
        {"move, Return keeps",
         Qt::Key_M,
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return},
         before.translated(16, 8)},
        {"move, Escape puts back", Qt::Key_M, {Qt::Key_Left, Qt::Key_Up, Qt::Key_Escape}, before},
        {"size by the right and bottom edges",
         Qt::Key_S,
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
         before.adjusted(0, 0, 16, 8)},
        {"size by the left and top edges",
         Qt::Key_S,
         {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter},
         before.adjusted(-8, -16, 0, 0)},
        {"the left edge picked, Right narrows",
         Qt::Key_S,
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Return},
         before.adjusted(8, 0, 0, 0)},
        {"size, Escape puts back",
         Qt::Key_S,
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape},
         before},
        {"other keys do nothing",
         Qt::Key_M,
         {Qt::Key_A, Qt::Key_F4, Qt::Key_Tab, Qt::Key_Return},
         before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->setGeometry(before);
        LetIdle();
        Choose(c.item);
        for (const Qt::Key key : c.keys)
            QTest::keyClick(viewWidget, key);
        LetIdle();
        EXPECT_EQ(window->geometry(), c.after);
        EXPECT_TRUE(view.keys.empty()) << view.keys.size() << " key messages reached the view";
        EXPECT_TRUE(window->isVisible()) << "Alt+F4 closed nothing";
        // The run is over: the next key is the view's again.
        QTest::keyClick(viewWidget, Qt::Key_A);
        EXPECT_EQ(view.keys, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
        view.keys.clear();
    }
}

TEST_F(KeyboardMoveSize, AClickKeepsThePlaceAndGoesNowhere)
{
    const QPoint before = window->pos();
    Choose(Qt::Key_M);
    QTest::keyClick(viewWidget, Qt::Key_Down);
    QTest::mouseClick(viewWidget, Qt::LeftButton, {}, QPoint(5, 5));
    LetIdle();
    EXPECT_EQ(window->pos(), before + QPoint(0, 8));
    QTest::keyClick(viewWidget, Qt::Key_Down);
    EXPECT_EQ(window->pos(), before + QPoint(0, 8)) << "the click ended the move";
    EXPECT_EQ(view.keys, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP}));
}

TEST_F(KeyboardMoveSize, TheWindowIsSizedNoSmallerThanItsLeast)
{
    window->setMinimumSize(390, 290);
    window->setGeometry(100, 100, 400, 300);
    LetIdle();
    Choose(Qt::Key_S);
    for (const Qt::Key key :
         {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(viewWidget, key);
    QTest::keyClick(viewWidget, Qt::Key_Return);
    EXPECT_EQ(window->geometry(), QRect(100, 110, 390, 290))
        << "the right edge 10 pixels in, the top edge 10 down, though each was asked 16";
}
}  // namespace
