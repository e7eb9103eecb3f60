// Radios driven on real widgets: each radio button names itself in the edit box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/core/code_page.h"
#include "platform/ui/qt/window_bridge.h"
#include "radios/radios.h"
#include "radios/radiosdlg.h"
#include "radios/resource.h"
#include "shell/testing/dialog_program_checks.h"

using dialog_program_checks::Click;
using dialog_program_checks::ControlOf;
using dialog_program_checks::Seen;
using dialog_program_checks::WhileUp;
using testing_support::WhenModal;

namespace {
// The order matters: position i here is position i in Seen::checked, so checked[0] belongs to
// IDC_RADIO1.
constexpr int kRadios[] = {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3};

// Which radio buttons are selected and what the edit box shows, after one step.
Seen Look(CRadiosDlg& dlg)
{
    return dialog_program_checks::Look(dlg, kRadios, IDC_EDIT1);
}

TEST(Radios, EachRadioButtonSelectsItselfAloneAndNamesItselfWithTwoSpaces)
{
    CRadiosDlg dlg;
    std::vector<Seen> seen;
    WhileUp(dlg, [&](QWidget*) {
        // One look before any click, then one after each of three clicks, which makes the four
        // entries checked below.
        seen.push_back(Look(dlg));
        for (int id : {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3}) {
            Click(dlg, id);
            seen.push_back(Look(dlg));
        }
    });
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].checked, std::vector<bool>({false, false, false}));
    EXPECT_EQ(seen[0].text, "");
    const CString texts[] = {"Выбран  1 переключатель"_cp1251, "Выбран  2 переключатель"_cp1251,
                             "Выбран  3 переключатель"_cp1251};
    for (std::size_t i = 0; i < 3; ++i) {
        std::vector<bool> only(3, false);
        only[i] = true;
        EXPECT_EQ(seen[i + 1].checked, only) << "after Radio" << i + 1;
        EXPECT_EQ(seen[i + 1].text, texts[i]);
        // In code page 1251 each letter is one byte: 6 + 2 spaces + 1 digit + 1 space + 13 = 23.
        // The same text in UTF-8 would take 42.
        EXPECT_EQ(seen[i + 1].text.GetLength(), 23);
    }
}

TEST(Radios, ClickingTheSelectedButtonAgainReplacesTypedText)
{
    CRadiosDlg dlg;
    QString shown;
    Seen after;
    WhileUp(dlg, [&](QWidget*) {
        Click(dlg, IDC_RADIO2);
        auto* edit = ControlOf<QLineEdit>(dlg, IDC_EDIT1);
        // Typing makes the edit box differ from the dialog's member. The second click selects
        // nothing new, yet it must still write the text again.
        QTest::keyClicks(edit, " typed");
        Click(dlg, IDC_RADIO2);
        after = Look(dlg);
        shown = edit->text();
    });
    EXPECT_EQ(after.checked, std::vector<bool>({false, true, false}));
    EXPECT_EQ(shown, QString::fromUtf8("Выбран  2 переключатель")) << "nothing is appended";
}

TEST(Radios, EveryRadioButtonIsChosenWithTheKeyboardAlone)
{
    // Indexed by Step::chosen, so the first entry is the empty text shown while no button is
    // selected.
    const CString texts[] = {"", "Выбран  1 переключатель"_cp1251, "Выбран  2 переключатель"_cp1251,
                             "Выбран  3 переключатель"_cp1251};
    struct Step {
        Qt::Key key;
        // The control expected to have the focus after the key, not the one that receives it.
        int focus;
        int chosen;  // 1 to 3, or 0 for none
    };
    // From OK, where the focus starts, the arrows go through all the controls: no control
    // starts a group.
    const Step steps[] = {
        {Qt::Key_Down, IDCANCEL, 0},    {Qt::Key_Down, IDC_RADIO1, 1},
        {Qt::Key_Right, IDC_RADIO2, 2}, {Qt::Key_Down, IDC_RADIO3, 3},
        {Qt::Key_Up, IDC_RADIO2, 2},    {Qt::Key_Down, IDC_RADIO3, 3},
        {Qt::Key_Down, IDC_EDIT1, 3},   {Qt::Key_Up, IDC_EDIT1, 3},  // the edit box keeps them
        {Qt::Key_Backtab, IDCANCEL, 3}, {Qt::Key_Left, IDOK, 3},
        {Qt::Key_Up, IDC_EDIT1, 3},  // round from the first control to the last
    };
    CRadiosDlg dlg;
    std::vector<std::pair<int, Seen>> seen;
    // Set up before DoModal, which does not return until the dialog ends; the keys have to be
    // pressed from inside its loop.
    const auto modalAnswer = WhenModal([&](QWidget*) {
        for (const Step& step : steps) {
            // The focus widget is asked for anew each time, because the previous key may have
            // moved the focus.
            QTest::keyClick(QApplication::focusWidget(), step.key);
            seen.emplace_back(WindowBridge::Of(QApplication::focusWidget())->id(), Look(dlg));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK) << "Enter on a radio button presses OK";
    // Stops the test on a mismatch, as the loop below uses one index for both seen and steps.
    ASSERT_EQ(seen.size(), std::size(steps));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        std::vector<bool> chosen(3, false);
        // Turns 1 to 3 into positions 0 to 2, so 3 sets chosen[2]; 0 leaves all three false.
        if (steps[i].chosen > 0) chosen[static_cast<std::size_t>(steps[i].chosen - 1)] = true;
        EXPECT_EQ(seen[i].first, steps[i].focus) << "step " << i;
        EXPECT_EQ(seen[i].second.checked, chosen) << "step " << i;
        EXPECT_EQ(seen[i].second.text, texts[steps[i].chosen]) << "step " << i;
    }
}

TEST(Radios, EndsEveryWay)
{
    dialog_program_checks::ExpectEveryWayEndsIt<CRadiosDlg>();
}

TEST(Radios, AboutItemOfTheSystemMenuOpensTheAboutBox)
{
    dialog_program_checks::ExpectAboutItemOpensTheAboutBox<CRadiosDlg>("Radios");
}

TEST(Radios, StartUpIgnoresTheCommandLine)
{
    // Uses the program's own global application object, not a fresh one made for the test.
    dialog_program_checks::ExpectStartUpIgnoresTheCommandLine<CRadiosDlg>(theApp, "Radios");
}
}  // namespace
