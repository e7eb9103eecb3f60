// Slider driven on real widgets: the thumb's start, drags, keys and clicks on the channel, and
// the ways the program ends.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include "platform/testing/modal.h"
#include "platform/testing/widgets.h"
#include "shell/testing/dialog_program_checks.h"
#include "slider/slider.h"
#include "slider/sliderdlg.h"

using dialog_program_checks::WhileUp;
using testing_support::ThumbOf;

namespace {
// Makes the two members public for the tests; the behaviour under test is still that of CSliderDlg
// itself.
class CSliderTestDlg : public CSliderDlg {
public:
    using CSliderDlg::m_slider;
    using CSliderDlg::m_strPos;
};

// Searches all descendants and gives null if there is none; the dialog's template has a single
// track bar, so the match is unambiguous.
QSlider* SliderOf(QWidget* dialog)
{
    return dialog->findChild<QSlider*>();
}

QLineEdit* EditOf(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>();
}

// Grabs the thumb and drags it to x (beyond the ends, if so), reporting the box on the way.
QString DragThumbTo(QSlider* slider, int x, QLineEdit* box)
{
    // The press has to land on the thumb, because a press on the channel pages instead of starting
    // a drag.
    const QPoint from = ThumbOf(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, from);
    QString during;
    for (int step = 1; step <= 4; ++step) {
        // Multiplying before dividing makes the fourth step land exactly on x: from 10 to 130 the
        // moves go to 40, 70, 100 and 130.
        QTest::mouseMove(slider, QPoint(from.x() + (x - from.x()) * step / 4, from.y()));
        // Read while the button is still down, so a box that followed the drag would show up in
        // the result.
        during += box->text() + " ";
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(x, from.y()));
    return during;
}

TEST(Slider, StartsWithTheThumbAtOneAndTheBoxSayingSo)
{
    CSliderTestDlg dlg;
    int thumb = 0;
    int low = 0;
    int high = 0;
    QString box;
    // The values are copied out while the dialog is up and compared after WhileUp has returned.
    WhileUp(dlg, [&](QWidget* dialog) {
        thumb = SliderOf(dialog)->value();
        low = dlg.m_slider.GetRangeMin();
        high = dlg.m_slider.GetRangeMax();
        box = EditOf(dialog)->text();
    });
    EXPECT_EQ(thumb, 1);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 100);
    EXPECT_EQ(box, "1");
}

TEST(Slider, ReleasingADraggedThumbShowsItsPositionButTheDragItselfChangesNothing)
{
    CSliderTestDlg dlg;
    QString duringRight;
    QString afterRight;
    QString duringLeft;
    QString afterLeft;
    WhileUp(dlg, [&](QWidget* dialog) {
        QSlider* slider = SliderOf(dialog);
        // Marks the box with text the program would never write, so any update during the drag
        // would wipe it out and be noticed.
        QTest::keyClicks(EditOf(dialog), "typed");
        // A target 20 pixels past the edge pushes the thumb to the end of its range, whatever the
        // slider's width in the current style.
        duringRight = DragThumbTo(slider, slider->width() + 20, EditOf(dialog));
        afterRight = EditOf(dialog)->text();
        duringLeft = DragThumbTo(slider, -20, EditOf(dialog));
        afterLeft = EditOf(dialog)->text();
    });
    // A text set by the program leaves the caret at its start, so the typing goes in front.
    EXPECT_EQ(duringRight, "typed1 typed1 typed1 typed1 ");
    EXPECT_EQ(afterRight, "100");
    EXPECT_EQ(duringLeft, "100 100 100 100 ");
    EXPECT_EQ(afterLeft, "1");
    // The member has followed the box: the release at the left end took it from "100" back to "1".
    EXPECT_EQ(dlg.m_strPos, "1");
}

TEST(Slider, KeysAndClicksOnTheChannelMoveTheThumbAndLeaveTheBox)
{
    // The moves form a chain, each starting where the one before left the thumb: 1 + 1 = 2, 2 + 19
    // = 21, End 100, 100 - 19 = 81, 80, Home 1, then 1 + 19 = 20 and 20 - 19 = 1. Reordering them
    // changes the expected numbers.
    struct Move {
        const char* what;
        std::function<void(QSlider*)> act;
        int thumb;  // where it stands afterwards, starting from 1
    };
    // A page is a fifth of the range 1..100: 19.
    const Move moves[] = {
        {"Right", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Right); }, 2},
        {"Page Down", [](QSlider* s) { QTest::keyClick(s, Qt::Key_PageDown); }, 21},
        {"End", [](QSlider* s) { QTest::keyClick(s, Qt::Key_End); }, 100},
        {"Page Up", [](QSlider* s) { QTest::keyClick(s, Qt::Key_PageUp); }, 81},
        {"Left", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Left); }, 80},
        {"Home", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Home); }, 1},
        {"click on the channel right of the thumb",
         [](QSlider* s) {
             // Three pixels inside the right edge is well clear of the thumb, which Home has just
             // put at the left end.
             QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 3, s->height() / 2));
         },
         20},
        {"click on the channel left of the thumb",
         [](QSlider* s) { QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(2, s->height() / 2)); },
         1},
    };
    CSliderTestDlg dlg;
    std::vector<std::pair<int, QString>> seen;
    WhileUp(dlg, [&](QWidget* dialog) {
        QSlider* slider = SliderOf(dialog);
        slider->setFocus();
        for (const Move& move : moves) {
            move.act(slider);
            // Recorded after each move, since the next one changes the position again.
            seen.emplace_back(dlg.m_slider.GetPos(), EditOf(dialog)->text());
        }
    });
    // Stops the test if the moves did not all run; with seen empty the loop below would compare
    // nothing and pass.
    ASSERT_EQ(seen.size(), std::size(moves));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, moves[i].thumb) << moves[i].what;
        EXPECT_EQ(seen[i].second, "1") << moves[i].what;
    }
}

TEST(Slider, AboutItemOfTheSystemMenuOpensTheAboutBox)
{
    dialog_program_checks::ExpectAboutItemOpensTheAboutBox<CSliderDlg>("Slider");
}

TEST(Slider, OkCancelEscAndTheCloseBoxEndIt)
{
    dialog_program_checks::ExpectEveryWayEndsIt<CSliderDlg>();
}

TEST(Slider, StartUpIgnoresTheCommandLine)
{
    dialog_program_checks::ExpectStartUpIgnoresTheCommandLine<CSliderDlg>(theApp, "Slider");
}
}  // namespace
