// The track bar on a real widget: its range, and the scroll codes that drags, keys and clicks
// on the channel send to its parent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include "platform/testing/modal.h"
#include "platform/testing/widgets.h"
#include "platform/ui/slider_ctrl.h"
#include "platform/ui/testing/test_control_host.h"

namespace {
using testing_support::ThumbOf;
using HostedSlider = HostedControl<CSliderCtrl, QSlider>;
using Heard = CControlHost::Heard;
// Left, top, right, bottom: a bar 200 wide and 30 high.
const CRect kPlace(10, 10, 210, 40);

// The position stays 0 for every code but the two thumb codes, the only ones the track bar sends
// with a position.
Heard Scroll(UINT code, UINT pos = 0)
{
    return {WM_HSCROLL, code, pos};
}

// Raising the lower end to 1 pulls the thumb from 0 to 1, and SetPos(80) stops at the new upper
// end, 50. These calls set the slider's values directly, without the step that sends a scroll
// code, so the host hears nothing.
TEST(TrackBar, RaisingTheLowerEndMovesTheThumbIntoTheRange)
{
    CControlHost host;
    HostedSlider slider(host, kTrackBarClass, WS_TABSTOP | TBS_BOTH | TBS_NOTICKS, kPlace);
    EXPECT_EQ(slider.control.GetRangeMin(), 0);
    EXPECT_EQ(slider.control.GetRangeMax(), 100);
    EXPECT_EQ(slider.control.GetPos(), 0);
    slider.control.SetRangeMin(1, FALSE);
    EXPECT_EQ(slider.control.GetPos(), 1);
    slider.control.SetRangeMax(50, TRUE);
    slider.control.SetPos(80);
    EXPECT_EQ(slider.control.GetPos(), 50);
    EXPECT_EQ(host.heard, std::vector<Heard>{}) << "the program's changes tell nobody";
}

// The thumb is pressed at its centre, so Qt's own dragging takes over and each move sends
// TB_THUMBTRACK with the position. A move 30 pixels past the right edge stops at 100. The release
// repeats that position in TB_THUMBPOSITION, then ends the track without one.
TEST(TrackBar, DragTracksTheThumbAndTellsItsPositionOnRelease)
{
    CControlHost host;
    HostedSlider slider(host, kTrackBarClass, WS_TABSTOP, kPlace);
    slider.control.SetRangeMin(1);
    const QPoint from = ThumbOf(slider.widget).center();
    const QPoint beyond(slider.widget->width() + 30, from.y());
    QTest::mousePress(slider.widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(slider.widget, QPoint(slider.widget->width() / 2, from.y()));
    // Read before the next move changes it. The exact value depends on how wide the style draws
    // the thumb, hence the loose bounds of 30 and 70 below.
    const UINT halfway = static_cast<UINT>(slider.control.GetPos());
    QTest::mouseMove(slider.widget, beyond);
    QTest::mouseRelease(slider.widget, Qt::LeftButton, {}, beyond);
    EXPECT_GT(halfway, 30u);
    EXPECT_LT(halfway, 70u);
    EXPECT_EQ(host.heard,
              (std::vector<Heard>{Scroll(TB_THUMBTRACK, halfway), Scroll(TB_THUMBTRACK, 100),
                                  Scroll(TB_THUMBPOSITION, 100), Scroll(TB_ENDTRACK)}));
}

// A key click is a press and a release: the press steps the thumb and sends its code, the release
// sends TB_ENDTRACK.
TEST(TrackBar, KeysStepAsThePlatformDoesAndEndTheirTrackOnRelease)
{
    struct Case {
        Qt::Key key;
        UINT code;
        int pos;  // after the key, starting from 50 in 0..100, where a page is 20
    };
    // The rows run in order on one slider, each starting where the last one ended: 50, 51, 52, 51,
    // 50, 70, 50, 100. Page Down at 100 aims at 120 and is held at 100, and Left at 0 is held at
    // 0, yet both still send their code.
    const Case cases[] = {
        {Qt::Key_Right, TB_LINEDOWN, 51},    {Qt::Key_Down, TB_LINEDOWN, 52},
        {Qt::Key_Left, TB_LINEUP, 51},       {Qt::Key_Up, TB_LINEUP, 50},
        {Qt::Key_PageDown, TB_PAGEDOWN, 70}, {Qt::Key_PageUp, TB_PAGEUP, 50},
        {Qt::Key_End, TB_BOTTOM, 100},       {Qt::Key_PageDown, TB_PAGEDOWN, 100},
        {Qt::Key_Home, TB_TOP, 0},           {Qt::Key_Left, TB_LINEUP, 0},
    };
    CControlHost host;
    HostedSlider slider(host, kTrackBarClass, WS_TABSTOP, kPlace);
    slider.control.SetPos(50);
    slider.widget->setFocus();
    for (const Case& c : cases) {
        // Leaves only this row's codes to compare.
        host.heard.clear();
        QTest::keyClick(slider.widget, c.key);
        EXPECT_EQ(slider.control.GetPos(), c.pos) << c.key;
        EXPECT_EQ(host.heard, (std::vector<Heard>{Scroll(c.code), Scroll(TB_ENDTRACK)})) << c.key;
    }
}

// The wheel turned away from the user moves the thumb toward the lower end, a line a notch;
// turned toward the user, toward the upper end.
TEST(TrackBar, TheWheelStepsALineANotchAwayFromTheUserTowardTheLowerEnd)
{
    CControlHost host;
    HostedSlider slider(host, kTrackBarClass, WS_TABSTOP, kPlace);
    slider.control.SetPos(50);
    // A notch is 120 units of vertical angle. Three notches come as one event of -360, which the
    // widget splits into three line steps, so 49 becomes 52; the wheel sends no TB_ENDTRACK.
    const auto turn = [&slider](int notches) {
        const QPointF at = ThumbOf(slider.widget).center();
        QWheelEvent wheel(at, slider.widget->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider.widget, &wheel);
    };
    turn(1);
    EXPECT_EQ(slider.control.GetPos(), 49);
    turn(-3);
    EXPECT_EQ(slider.control.GetPos(), 52);
    EXPECT_EQ(host.heard, (std::vector<Heard>{Scroll(TB_LINEUP), Scroll(TB_LINEDOWN),
                                              Scroll(TB_LINEDOWN), Scroll(TB_LINEDOWN)}));
}

// A click near the right end aims at a value above 0 and pages to 20, one fifth of the range; one
// near the left end pages back to 0. Each click is released before paging starts to repeat, so it
// moves a single page.
TEST(TrackBar, ClicksOnTheChannelPageTowardThemWithoutThumbCodes)
{
    CControlHost host;
    HostedSlider slider(host, kTrackBarClass, WS_TABSTOP, kPlace);
    const int middle = slider.widget->height() / 2;
    QTest::mouseClick(slider.widget, Qt::LeftButton, {},
                      QPoint(slider.widget->width() - 2, middle));
    const int afterRight = slider.control.GetPos();
    QTest::mouseClick(slider.widget, Qt::LeftButton, {}, QPoint(1, middle));
    EXPECT_EQ(afterRight, 20);
    EXPECT_EQ(slider.control.GetPos(), 0);
    EXPECT_EQ(host.heard, (std::vector<Heard>{Scroll(TB_PAGEDOWN), Scroll(TB_ENDTRACK),
                                              Scroll(TB_PAGEUP), Scroll(TB_ENDTRACK)}));
}

// The point stands for a value between 60 and 80, so the press pages to 20 and the timer goes on
// to 40, 60 and 80, where the thumb has passed the mouse. The release still sends TB_ENDTRACK,
// though the repeat has stopped by then.
TEST(TrackBar, AClickHeldOnTheChannelPagesOnUntilTheThumbPassesTheMouse)
{
    CControlHost host;
    HostedSlider slider(host, kTrackBarClass, WS_TABSTOP, kPlace);
    const QPoint threeQuarters(slider.widget->width() * 3 / 4, slider.widget->height() / 2);
    QTest::mousePress(slider.widget, Qt::LeftButton, {}, threeQuarters);
    EXPECT_TRUE(testing_support::WaitFor([&] { return slider.control.GetPos() >= 80; }));
    QTest::qWait(300);  // longer than the repeat: the thumb has stopped
    QTest::mouseRelease(slider.widget, Qt::LeftButton, {}, threeQuarters);
    EXPECT_EQ(slider.control.GetPos(), 80);
    EXPECT_EQ(host.heard,
              (std::vector<Heard>{Scroll(TB_PAGEDOWN), Scroll(TB_PAGEDOWN), Scroll(TB_PAGEDOWN),
                                  Scroll(TB_PAGEDOWN), Scroll(TB_ENDTRACK)}));
}

// Qt puts the lower end of a vertical slider at the bottom unless its appearance is inverted. A
// click near the bottom that pages from 0 up to 20 shows that the inversion holds for the mouse
// too.
TEST(TrackBar, VerticalTrackBarSendsVerticalScrollsWithItsLowerEndOnTop)
{
    CControlHost host;
    HostedSlider slider(host, kTrackBarClass, WS_TABSTOP | TBS_VERT, CRect(10, 10, 40, 210));
    QTest::mouseClick(slider.widget, Qt::LeftButton, {},
                      QPoint(slider.widget->width() / 2, slider.widget->height() - 2));
    EXPECT_EQ(slider.control.GetPos(), 20);
    EXPECT_EQ(host.heard,
              (std::vector<Heard>{{WM_VSCROLL, TB_PAGEDOWN, 0}, {WM_VSCROLL, TB_ENDTRACK, 0}}));
}
}  // namespace
