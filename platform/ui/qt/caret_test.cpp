// The caret, read back from what the screen shows of the windows: drawn inverting what the
// window painted, moved, hidden and shown without a trace, one in the program, blinking at the
// desktop's flash time, made anew in every paint the way a typing view makes it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include "platform/testing/modal.h"
#include "platform/testing/widgets.h"
#include "platform/ui/testing/test_text_window.h"

using testing_support::WaitFor;

namespace {
using testing_support::WithCaret;

// A window that paints a black band over its window colour, and a text.
class BandWnd : public TextWnd {
public:
    static constexpr int kBandLeft = 40;
    static constexpr int kBandRight = 60;
    // Makes its caret in every paint, behind the text, as a typing view does.
    bool m_caretInPaint = false;

    BandWnd()
    {
        m_afterPaint = [this](CDC& dc) {
            dc.FillSolidRect(kBandLeft, 0, kBandRight - kBandLeft, 60, RGB(0, 0, 0));
            if (!m_caretInPaint) return;
            CreateSolidCaret(m_metrics.tmAveCharWidth / 8, m_metrics.tmHeight);
            SetCaretPos(CPoint(m_origin.x + m_extent.cx, m_origin.y));
            ShowCaret();
        };
    }
};

class Caret : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No blinking unless a test asks for it: what the screen shows stays put.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        ASSERT_TRUE(host.Make(CRect(0, 0, 500, 200)));
        ASSERT_TRUE(a.Make(host, CRect(60, 20, 260, 80)));
        ASSERT_TRUE(b.Make(host, CRect(60, 100, 260, 160)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qt_bridge::WidgetOf(host.m_hWnd)));
        plainA = Shown(a.Client());
        plainB = Shown(b.Client());
    }
    void TearDown() override
    {
        DestroyCaret();
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
        a.DestroyWindow();
        b.DestroyWindow();
        host.DestroyWindow();
    }

    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    HostWnd host;
    BandWnd a;
    BandWnd b;
    QImage plainA;
    QImage plainB;
};

TEST_F(Caret, IsDrawnInvertingWhatTheWindowPainted)
{
    const struct {
        int width;
        int height;
        CPoint position;
        QRect shown;
    } cases[] = {
        {2, 20, {10, 5}, QRect(10, 5, 2, 20)},    // on the window colour
        {4, 16, {58, 30}, QRect(58, 30, 4, 16)},  // half on the band
        {0, 16, {45, 0}, QRect(45, 0, 1, 16)},    // the desktop's 1-pixel line
        {6, 0, {100, 50}, QRect(100, 50, 6, 1)},
        {3, 30, {195, 40}, QRect(195, 40, 3, 30)},  // cut off by the window's edges
    };
    for (const auto& c : cases) {
        a.CreateSolidCaret(c.width, c.height);
        a.SetCaretPos(c.position);
        EXPECT_EQ(Shown(a.Client()), plainA) << "a new caret is hidden";
        a.ShowCaret();
        EXPECT_EQ(Shown(a.Client()), WithCaret(plainA, c.shown)) << c.position.x;
    }
}

TEST_F(Caret, MovesHidesAndShowsLeavingNoTrace)
{
    a.CreateSolidCaret(3, 20);
    a.SetCaretPos(CPoint(10, 10));
    a.ShowCaret();
    ASSERT_EQ(Shown(a.Client()), WithCaret(plainA, QRect(10, 10, 3, 20)));
    a.SetCaretPos(CPoint(50, 30));
    EXPECT_EQ(Shown(a.Client()), WithCaret(plainA, QRect(50, 30, 3, 20)));
    EXPECT_EQ(CWnd::GetCaretPos(), CPoint(50, 30));

    a.HideCaret();
    a.HideCaret();
    EXPECT_EQ(Shown(a.Client()), plainA);
    a.ShowCaret();
    EXPECT_EQ(Shown(a.Client()), plainA) << "hidden twice, shown once";
    a.ShowCaret();
    EXPECT_EQ(Shown(a.Client()), WithCaret(plainA, QRect(50, 30, 3, 20)));
    a.ShowCaret();
    a.HideCaret();
    EXPECT_EQ(Shown(a.Client()), plainA) << "showing a shown caret counts for nothing";

    a.ShowCaret();
    DestroyCaret();
    EXPECT_EQ(Shown(a.Client()), plainA);
}

TEST_F(Caret, OneCaretInTheProgramOfWhicheverWindowMadeItLast)
{
    a.CreateSolidCaret(2, 10);
    a.SetCaretPos(CPoint(5, 5));
    a.ShowCaret();
    ASSERT_EQ(Shown(a.Client()), WithCaret(plainA, QRect(5, 5, 2, 10)));

    b.CreateSolidCaret(2, 10);
    EXPECT_EQ(Shown(a.Client()), plainA) << "a's caret went";
    EXPECT_EQ(Shown(b.Client()), plainB) << "b's is hidden";
    EXPECT_EQ(CWnd::GetCaretPos(), CPoint(0, 0));
    a.ShowCaret();
    EXPECT_EQ(Shown(b.Client()), plainB) << "a shows only a caret of its own";
    b.ShowCaret();
    EXPECT_EQ(Shown(b.Client()), WithCaret(plainB, QRect(0, 0, 2, 10)));
    a.HideCaret();
    EXPECT_EQ(Shown(b.Client()), WithCaret(plainB, QRect(0, 0, 2, 10)));

    // The caret goes with its window; another can make one again.
    b.DestroyWindow();
    a.ShowCaret();
    CWnd::SetCaretPos(CPoint(9, 9));
    EXPECT_EQ(Shown(a.Client()), plainA);
    a.CreateSolidCaret(2, 10);
    a.ShowCaret();
    EXPECT_EQ(Shown(a.Client()), WithCaret(plainA, QRect(0, 0, 2, 10)));
}

TEST_F(Caret, ShowsOnAWindowThatIsNotActive)
{
    HostWnd other;
    ASSERT_TRUE(other.Make(CRect(300, 300, 500, 400)));
    QWidget* otherWidget = qt_bridge::WidgetOf(other.m_hWnd);
    otherWidget->activateWindow();
    ASSERT_TRUE(WaitFor([otherWidget] { return otherWidget->isActiveWindow(); }));
    EXPECT_FALSE(a.Client()->isActiveWindow());

    a.CreateSolidCaret(2, 12);
    a.SetCaretPos(CPoint(20, 20));
    a.ShowCaret();
    EXPECT_EQ(Shown(a.Client()), WithCaret(plainA, QRect(20, 20, 2, 12)));
    other.DestroyWindow();
}

TEST_F(Caret, MadeInEveryPaintItStandsBehindTheTextAndNowhereElse)
{
    a.SetFont(FontOf("DejaVu Sans", 14));
    for (const char* text : {"", "a", "ab", "abc W", "Long enough to pass the band"}) {
        a.m_text = text;
        a.m_caretInPaint = false;
        DestroyCaret();
        a.Invalidate();
        const QImage plain = Shown(a.Client());
        a.m_caretInPaint = true;
        a.Invalidate();
        const QRect expected(a.m_extent.cx, 0, 1, a.m_metrics.tmHeight);
        EXPECT_EQ(Shown(a.Client()), WithCaret(plain, expected)) << text;
    }
}

// Whether the screen shows window's caret at rect now.
bool CaretShown(BandWnd& window, const QImage& plain, const QRect& rect)
{
    return Shown(window.Client()) == WithCaret(plain, rect);
}

TEST_F(Caret, BlinksAtTheDesktopsFlashTimeAlsoWhenEveryPaintMakesItAnew)
{
    a.m_caretInPaint = true;
    a.Invalidate();
    const QRect rect(0, 0, 1, QFontMetrics(a.Client()->font()).height());
    ASSERT_TRUE(CaretShown(a, plainA, rect)) << "steady while the flash time is 0";
    // The desktop's new flash time counts at once.
    QGuiApplication::styleHints()->setCursorFlashTime(200);
    EXPECT_TRUE(WaitFor([&] { return Shown(a.Client()) == plainA; })) << "blinked off";
    EXPECT_TRUE(WaitFor([&] { return CaretShown(a, plainA, rect); })) << "and on again";
    EXPECT_TRUE(WaitFor([&] { return Shown(a.Client()) == plainA; })) << "and off again";
}

TEST_F(Caret, ShowsAtOnceAfterAMoveAndAfterShowCaret)
{
    QGuiApplication::styleHints()->setCursorFlashTime(2000);
    a.CreateSolidCaret(2, 10);
    a.ShowCaret();
    ASSERT_TRUE(WaitFor([&] { return Shown(a.Client()) == plainA; })) << "blinked off";
    a.SetCaretPos(CPoint(30, 30));
    EXPECT_TRUE(CaretShown(a, plainA, QRect(30, 30, 2, 10)));

    ASSERT_TRUE(WaitFor([&] { return Shown(a.Client()) == plainA; })) << "blinked off";
    a.HideCaret();
    a.ShowCaret();
    EXPECT_TRUE(CaretShown(a, plainA, QRect(30, 30, 2, 10)));
}
}  // namespace
