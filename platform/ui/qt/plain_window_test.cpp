// Windows of plain classes: the class style decides double-clicks, the styles the edge around
// the client area, the creation hook and WM_CREATE whether the window is made at all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/testing/idle.h"
#include "platform/ui/dc.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/window_classes.h"

namespace {
// A window that keeps the mouse messages it gets and can refuse its creation.
class LoggingWnd : public CWnd {
public:
    std::vector<UINT> mouse;
    int paints = 0;
    bool refuseParameters = false;
    bool refuseCreate = false;
    // Counts the ends of the window's life; a refused creation must add exactly one.
    int gone = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Noted before the base class handles the message, so the log shows what arrived whatever
        // is done with it.
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) mouse.push_back(message);
        if (message == WM_PAINT) ++paints;
        // The answer -1 to WM_CREATE refuses the window after it has been built, whereas
        // PreCreateWindow below refuses it beforehand.
        if (message == WM_CREATE && refuseCreate) return -1;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        return !refuseParameters && CWnd::PreCreateWindow(cs);
    }
    void PostNcDestroy() override { ++gone; }
};

// Gives each test a visible top-level parent that is itself a logging window, so a test can also
// check that a child's messages and paints do not reach it.
class PlainWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, PlainWindowClass(0), "Parent", WS_OVERLAPPEDWINDOW,
                                    CRect(0, 0, 300, 200), nullptr, 0));
        parent.ShowWindow(SW_SHOW);
    }
    void TearDown() override { parent.DestroyWindow(); }

    // Makes a child of 100 by 60 at (10, 10), the size that the edge and colour tests count on. It
    // returns the result of the creation without asserting it, since some tests want a refusal.
    BOOL MakeChild(LoggingWnd& child, UINT classStyle, DWORD style, DWORD exStyle = 0)
    {
        const char* windowClass = PlainWindowClass(classStyle, LoadStandardCursor(IDC_ARROW),
                                                   ClassBrush(COLOR_WINDOW + 1));
        return child.CreateEx(exStyle, windowClass, nullptr, WS_CHILD | WS_VISIBLE | style,
                              CRect(10, 10, 110, 70), &parent, 1);
    }

    LoggingWnd parent;
};

TEST_F(PlainWindows, OnlyAClassWithDoubleClicksGetsThem)
{
    LoggingWnd plain;
    LoggingWnd withDoubleClicks;
    ASSERT_TRUE(MakeChild(plain, CS_HREDRAW | CS_VREDRAW, 0));
    ASSERT_TRUE(MakeChild(withDoubleClicks, CS_DBLCLKS, 0));
    // As the desktop delivers a double-click: a click, then the second press as a double-click.
    for (QWidget* client : {plain.m_hWnd->client(), withDoubleClicks.m_hWnd->client()}) {
        QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(client, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // The class without CS_DBLCLKS gets the second press as an ordinary one instead of losing it.
    EXPECT_EQ(plain.mouse, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
    EXPECT_EQ(withDoubleClicks.mouse, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
    EXPECT_EQ(parent.mouse, std::vector<UINT>()) << "a child's clicks are the child's alone";
}

// The outer size stays 100 by 60 and the edge is taken from the client on both sides: a client
// edge of 2 leaves 96 by 56. The client's own coordinates still start at 0, 0.
TEST_F(PlainWindows, EdgesLieAroundTheClientArea)
{
    const struct {
        DWORD style;
        DWORD exStyle;
        int edge;
    } cases[] = {{0, 0, 0}, {WS_BORDER, 0, 1}, {0, WS_EX_CLIENTEDGE, 2}};
    for (const auto& c : cases) {
        LoggingWnd child;
        ASSERT_TRUE(MakeChild(child, 0, c.style, c.exStyle));
        CRect client;
        CRect outer;
        child.GetClientRect(&client);
        child.GetWindowRect(&outer);
        EXPECT_EQ(outer.Size(), CSize(100, 60));
        EXPECT_EQ(client, CRect(0, 0, 100 - 2 * c.edge, 60 - 2 * c.edge)) << c.edge;
        child.DestroyWindow();
    }
}

TEST_F(PlainWindows, ClassBackgroundIsTheWindowColour)
{
    LoggingWnd child;
    ASSERT_TRUE(MakeChild(child, 0, 0));
    QWidget* client = child.m_hWnd->client();
    const QImage shown = client->grab().toImage();
    // The middle of the client, compared with the palette's Base role because that is what
    // COLOR_WINDOW maps to.
    EXPECT_EQ(shown.pixelColor(50, 30), client->palette().color(QPalette::Base));
    EXPECT_EQ(client->cursor().shape(), Qt::ArrowCursor);
}

// Creation fails at three stages: before the window is built, at WM_CREATE, and for a class name
// that is not registered. Each must report failure and call PostNcDestroy once, as owners may rely
// on that call to clean up.
TEST_F(PlainWindows, RefusedParametersOrCreationLeaveNoWindowAndEndTheObjectsWindowLife)
{
    // Counted before the attempts and again at the end, so a half-made widget left under the
    // parent is noticed.
    const int childrenBefore =
        static_cast<int>(qt_bridge::WidgetOf(parent.m_hWnd)->children().size());
    LoggingWnd refusesParameters;
    refusesParameters.refuseParameters = true;
    EXPECT_FALSE(MakeChild(refusesParameters, 0, 0));
    EXPECT_EQ(refusesParameters.gone, 1);

    LoggingWnd refusesCreate;
    refusesCreate.refuseCreate = true;
    EXPECT_FALSE(MakeChild(refusesCreate, 0, 0));
    EXPECT_EQ(refusesCreate.gone, 1);
    EXPECT_EQ(refusesCreate.m_hWnd, nullptr);

    LoggingWnd unknownClass;
    EXPECT_FALSE(unknownClass.CreateEx(0, "NoSuchClass", nullptr, WS_CHILD, CRect(), &parent, 1));
    EXPECT_EQ(unknownClass.gone, 1);
    EXPECT_EQ(static_cast<int>(qt_bridge::WidgetOf(parent.m_hWnd)->children().size()),
              childrenBefore);
}

TEST_F(PlainWindows, ATopLevelWindowAtTheDefaultPlaceGetsTheDesktopsSize)
{
    LoggingWnd window;
    ASSERT_TRUE(window.CreateEx(0, PlainWindowClass(0), "Placed by the desktop",
                                WS_OVERLAPPEDWINDOW, CRect(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0),
                                nullptr, 0));
    CRect client;
    window.GetClientRect(&client);
    // The size depends on the screen the test runs on, so it only has to be more than nothing.
    EXPECT_GT(client.Width(), 0);
    EXPECT_GT(client.Height(), 0);
    // Still unmoved in Qt's eyes, which leaves the desktop free to choose the place.
    EXPECT_FALSE(qt_bridge::WidgetOf(window.m_hWnd)->testAttribute(Qt::WA_Moved));
    CString title;
    window.GetWindowText(title);
    EXPECT_EQ(title, "Placed by the desktop");
    window.DestroyWindow();
}
}  // namespace

// A window paints what its WM_PAINT handler draws, which Qt's own repaint on a focus change
// would only draw again: the frame's first activation handing the focus to its view among them.
TEST_F(PlainWindows, TheFocusComingOrGoingRepaintsNeitherTheWindowNorItsParent)
{
    LoggingWnd child;
    ASSERT_TRUE(MakeChild(child, 0, 0));
    QWidget* window = parent.m_hWnd->widget();
    window->activateWindow();
    // Activation and the first paints are let through before the counts are taken; paints still on
    // their way would otherwise be blamed on the focus changes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    testing_support::LetIdle();
    ASSERT_GT(child.paints, 0);
    const int childPaints = child.paints;
    const int parentPaints = parent.paints;
    // The child is asked first, then the parent, then the child again, so the focus both leaves
    // and enters each of them.
    for (CWnd* focus :
         {static_cast<CWnd*>(&child), static_cast<CWnd*>(&parent), static_cast<CWnd*>(&child)}) {
        focus->SetFocus();
        testing_support::LetIdle();
    }
    // Shows that the focus really arrived; if it had never moved, the unchanged paint counts would
    // prove nothing.
    ASSERT_TRUE(child.m_hWnd->client()->hasFocus());
    EXPECT_EQ(child.paints, childPaints);
    EXPECT_EQ(parent.paints, parentPaints);
}
