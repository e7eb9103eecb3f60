// Choice driven on real widgets: a class's radio button sets the subjects' check boxes to its
// pattern and shows its score, whatever the user had toggled or typed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include "choice/choice.h"
#include "choice/choicedlg.h"
#include "choice/resource.h"
#include "platform/ui/qt/window_bridge.h"
#include "shell/testing/dialog_program_checks.h"

using dialog_program_checks::CheckedOf;
using dialog_program_checks::Click;
using dialog_program_checks::ControlOf;
using dialog_program_checks::WhileUp;

namespace {
// The order is an index used elsewhere: the pattern table's rows and OnlyClass count in it, so Gum
// at place 1 is table[1] and OnlyClass(1).
constexpr int kClasses[] = {IDC_CLASS_MATH, IDC_CLASS_GUM, IDC_CLASS_INF, IDC_CLASS_BIO};
// In the order of the ids: Math, His, Phys, Bio.
constexpr int kSubjects[] = {IDC_SUBJ_MATH, IDC_SUBJ_HIS, IDC_SUBJ_PHYS, IDC_SUBJ_BIO};

// One look at the dialog, held as copies, so that it can be compared once WhileUp has returned and
// the dialog is no longer up.
struct Seen {
    std::vector<bool> classes;
    std::vector<bool> subjects;
    QString score;
};

// Reads the widgets and not the dialog's members, so a handler that set its members without
// passing them on to the controls would be noticed.
Seen Look(CChoiceDlg& dlg)
{
    return {CheckedOf(dlg, kClasses), CheckedOf(dlg, kSubjects),
            ControlOf<QLineEdit>(dlg, IDC_SCORE)->text()};
}

// The expected radio buttons when one class is selected: OnlyClass(1) gives {false, true, false,
// false}. The index must be 0 to 3, as operator[] checks no bounds.
std::vector<bool> OnlyClass(std::size_t index)
{
    std::vector<bool> only(4, false);
    only[index] = true;
    return only;
}

TEST(Choice, EachClassSetsItsPatternAndScoreAndSelectsItselfAlone)
{
    struct Pattern {
        std::vector<bool> subjects;  // Math, His, Phys, Bio
        const char* score;
    };
    // Rows stand in the order of kClasses. Boxes and score are both needed to tell the classes
    // apart: Math and Bio share their boxes, while Gum and Bio share "70 ball".
    const Pattern table[] = {
        {{true, true, false, true}, "85 ball"},
        {{false, true, true, true}, "70 ball"},
        {{true, true, true, false}, "83 ball"},
        {{true, true, false, true}, "70 ball"},
    };
    CChoiceDlg dlg;
    Seen atStart;
    std::vector<Seen> seen;
    WhileUp(dlg, [&](QWidget*) {
        atStart = Look(dlg);
        // The clicks go to one running dialog, so a pattern has to overwrite the one before it:
        // Gum after Math must clear Math and tick Phys.
        for (int id : kClasses) {
            Click(dlg, id);
            seen.push_back(Look(dlg));
        }
    });
    EXPECT_EQ(atStart.classes, std::vector<bool>(4, false));
    EXPECT_EQ(atStart.subjects, std::vector<bool>(4, false));
    EXPECT_EQ(atStart.score, "");
    // Stops the test here if a look is missing, because the loop below indexes seen without a
    // check.
    ASSERT_EQ(seen.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[i].classes, OnlyClass(i)) << "class " << i;
        EXPECT_EQ(seen[i].subjects, table[i].subjects) << "class " << i;
        EXPECT_EQ(seen[i].score, table[i].score) << "class " << i;
    }
}

// Gum sets {false, true, true, true} and one click on each box turns that into {true, false,
// false, false}. The second click on Gum hits a radio button that is already selected, so the
// pattern comes back only if such a click still runs the handler.
TEST(Choice, ClickingTheSelectedClassAgainRestoresItsPatternAfterToggling)
{
    CChoiceDlg dlg;
    Seen toggled, restored;
    WhileUp(dlg, [&](QWidget*) {
        Click(dlg, IDC_CLASS_GUM);
        for (int id : kSubjects)
            Click(dlg, id);
        toggled = Look(dlg);
        Click(dlg, IDC_CLASS_GUM);
        restored = Look(dlg);
    });
    EXPECT_EQ(toggled.subjects, std::vector<bool>({true, false, false, false}))
        << "the user's toggling changes the boxes";
    EXPECT_EQ(toggled.classes, OnlyClass(1)) << "and never the radio buttons";
    EXPECT_EQ(restored.subjects, std::vector<bool>({false, true, true, true}));
    EXPECT_EQ(restored.classes, OnlyClass(1));
}

TEST(Choice, TypedTextIsReplacedAndBioAfterMathChangesOnlyTheScore)
{
    CChoiceDlg dlg;
    Seen math, bio;
    WhileUp(dlg, [&](QWidget*) {
        QTest::keyClicks(ControlOf<QLineEdit>(dlg, IDC_SCORE), "typed");
        Click(dlg, IDC_CLASS_MATH);
        math = Look(dlg);
        // Makes the box differ from the plain "85 ball" again, so the second click has a typed
        // change to replace and not just the first score.
        QTest::keyClicks(ControlOf<QLineEdit>(dlg, IDC_SCORE), " more");
        Click(dlg, IDC_CLASS_BIO);
        bio = Look(dlg);
    });
    EXPECT_EQ(math.score, "85 ball");
    EXPECT_EQ(bio.score, "70 ball");
    // Compared with the earlier look and not with a literal: Math and Bio both stand for Math, His
    // and Bio, and only the score moves from 85 to 70.
    EXPECT_EQ(bio.subjects, math.subjects);
    EXPECT_EQ(bio.classes, OnlyClass(3));
}

TEST(Choice, EveryClassIsChosenWithTheKeyboardAlone)
{
    // A key and the whole state expected after it. The state carries over from row to row, so a
    // row put in or taken out changes what the later rows must expect.
    struct Step {
        Qt::Key key;
        int focus;
        int chosen;  // the class's index, or -1 for none
        std::vector<bool> subjects;
        const char* score;
    };
    const std::vector<bool> none(4, false);
    const std::vector<bool> mathOrBio{true, true, false, true};
    // From OK, where the focus starts, the arrows go through all the controls, past the group
    // boxes: no control starts a group.
    const Step steps[] = {
        {Qt::Key_Down, IDCANCEL, -1, none, ""},
        {Qt::Key_Down, IDC_CLASS_MATH, 0, mathOrBio, "85 ball"},
        {Qt::Key_Down, IDC_CLASS_GUM, 1, {false, true, true, true}, "70 ball"},
        {Qt::Key_Right, IDC_CLASS_INF, 2, {true, true, true, false}, "83 ball"},
        {Qt::Key_Down, IDC_CLASS_BIO, 3, mathOrBio, "70 ball"},
        {Qt::Key_Down, IDC_SUBJ_MATH, 3, mathOrBio, "70 ball"},  // a check box: the focus only
        {Qt::Key_Space, IDC_SUBJ_MATH, 3, {false, true, false, true}, "70 ball"},
        {Qt::Key_Up, IDC_CLASS_BIO, 3, mathOrBio, "70 ball"},  // restores the pattern
        {Qt::Key_Tab, IDC_SUBJ_MATH, 3, mathOrBio, "70 ball"},
        {Qt::Key_Left, IDC_CLASS_BIO, 3, mathOrBio, "70 ball"},
        {Qt::Key_Up, IDC_CLASS_INF, 2, {true, true, true, false}, "83 ball"},
    };
    CChoiceDlg dlg;
    std::vector<std::pair<int, Seen>> seen;
    WhileUp(dlg, [&](QWidget*) {
        for (const Step& step : steps) {
            // The key goes to the widget that has the focus at that moment, as left by the step
            // before; no step sets the focus itself.
            QTest::keyClick(QApplication::focusWidget(), step.key);
            // The focus is noted as a control id, to be compared with the IDC_ numbers in the
            // table.
            seen.emplace_back(WindowBridge::Of(QApplication::focusWidget())->id(), Look(dlg));
        }
    });
    ASSERT_EQ(seen.size(), std::size(steps));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Step& step = steps[i];
        EXPECT_EQ(seen[i].first, step.focus) << "step " << i;
        // The -1 must not reach OnlyClass: cast to std::size_t it would become a huge index. The
        // conditional evaluates just the branch it takes.
        EXPECT_EQ(seen[i].second.classes,
                  step.chosen < 0 ? none : OnlyClass(static_cast<std::size_t>(step.chosen)))
            << "step " << i;
        EXPECT_EQ(seen[i].second.subjects, step.subjects) << "step " << i;
        EXPECT_EQ(seen[i].second.score, step.score) << "step " << i;
    }
}

TEST(Choice, GroupBoxesFrameTheirControlsWithTheirTitles)
{
    CChoiceDlg dlg;
    QStringList titles;
    bool framedClickReached = false;
    WhileUp(dlg, [&](QWidget* dialog) {
        for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
            titles << box->title();
        // "Subj" is made after its check boxes, over them: a click on a box still reaches it.
        QAbstractButton* his = ControlOf<QAbstractButton>(dlg, IDC_SUBJ_HIS);
        // geometry() is relative to the parent and childAt() expects the dialog's coordinates, so
        // the point fits because the check box lies directly on the dialog.
        const QPoint at = his->geometry().center();
        QWidget* target = dialog->childAt(at);
        // The click goes to whichever widget childAt finds on top, in that widget's own
        // coordinates, and not straight to the check box. A frame that swallowed it would leave
        // "His" unticked.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(dialog, at));
        framedClickReached = his->isChecked();
    });
    EXPECT_EQ(titles, QStringList({"Class", "Subj"}));
    EXPECT_TRUE(framedClickReached);
}

// The dialog with the members that its exchange fills, as a test reads them.
class CChoiceTestDlg : public CChoiceDlg {
public:
    using CChoiceDlg::m_bBio;
    using CChoiceDlg::m_bHis;
    using CChoiceDlg::m_bMath;
    using CChoiceDlg::m_bPhys;
    using CChoiceDlg::m_strScore;
};

TEST(Choice, OkReadsEveryCheckBoxAndTheScoreBackIntoTheMembers)
{
    // Math leaves 1, 1, 0, 1 in the members (Math, His, Phys, Bio). The two clicks on Phys and Bio
    // change the widgets alone, so 1, 1, 1, 0 after OK can come only from reading the boxes back.
    CChoiceTestDlg dlg;
    // Set up before DoModal, which does not return until the dialog has ended.
    const auto modalAnswer = testing_support::WhenModal([&](QWidget* dialog) {
        Click(dlg, IDC_CLASS_MATH);  // Math, His and Bio
        Click(dlg, IDC_SUBJ_PHYS);
        Click(dlg, IDC_SUBJ_BIO);
        // Puts the caret behind the score, so that "!" is appended and the text becomes "85
        // ball!".
        QTest::keyClick(ControlOf<QLineEdit>(dlg, IDC_SCORE), Qt::Key_End);
        QTest::keyClicks(ControlOf<QLineEdit>(dlg, IDC_SCORE), "!");
        QTest::mouseClick(testing_support::ButtonNamed(dialog, "OK"), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ((std::vector<int>{dlg.m_bMath, dlg.m_bHis, dlg.m_bPhys, dlg.m_bBio}),
              (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(dlg.m_strScore, "85 ball!");
}

TEST(Choice, EndsEveryWay)
{
    dialog_program_checks::ExpectEveryWayEndsIt<CChoiceDlg>();
}

TEST(Choice, AboutItemOfTheSystemMenuOpensTheAboutBox)
{
    dialog_program_checks::ExpectAboutItemOpensTheAboutBox<CChoiceDlg>("Choice");
}

TEST(Choice, StartUpIgnoresTheCommandLine)
{
    dialog_program_checks::ExpectStartUpIgnoresTheCommandLine<CChoiceDlg>(theApp, "Choice");
}
}  // namespace
