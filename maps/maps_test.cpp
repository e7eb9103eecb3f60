// Maps driven on real widgets: each check box toggles alone and names itself in the edit box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "maps/maps.h"
#include "maps/mapsdlg.h"
#include "maps/resource.h"
#include "platform/core/code_page.h"
#include "shell/testing/dialog_program_checks.h"

using dialog_program_checks::Click;
using dialog_program_checks::ControlOf;
using dialog_program_checks::Look;
using dialog_program_checks::Seen;
using dialog_program_checks::WhileUp;

namespace {
// The order here is the order of Seen::checked: {false, true, false} means that only IDC_FLAG2 is
// checked.
constexpr int kFlags[] = {IDC_FLAG1, IDC_FLAG2, IDC_FLAG3};

// Runs clicks on the check boxes (typing into the edit box before each), looking after each.
std::vector<Seen> ClickInTurn(std::initializer_list<int> ids, const char* typed = "")
{
    CMapsDlg dlg;
    std::vector<Seen> seen;
    WhileUp(dlg, [&](QWidget*) {
        // One look comes before the clicks, so the result has one entry more than ids: two clicks
        // give three, with the untouched dialog at index 0.
        seen.push_back(Look(dlg, kFlags, IDC_EDIT1));
        for (int id : ids) {
            // Typing before each click puts foreign text in the box; an empty string types
            // nothing.
            QTest::keyClicks(ControlOf<QLineEdit>(dlg, IDC_EDIT1), typed);
            Click(dlg, id);
            seen.push_back(Look(dlg, kFlags, IDC_EDIT1));
        }
    });
    return seen;
}

TEST(Maps, StartsClearAndFlagTwoClickedTwiceChecksThenClearsWithTheSameText)
{
    const std::vector<Seen> seen = ClickInTurn({IDC_FLAG2, IDC_FLAG2});
    // Stops here if the dialog's body did not run to its end, because the lines below index the
    // vector.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].checked, std::vector<bool>({false, false, false}));
    EXPECT_EQ(seen[0].text, "");
    EXPECT_EQ(seen[1].checked, std::vector<bool>({false, true, false}));
    EXPECT_EQ(seen[2].checked, std::vector<bool>({false, false, false}));
    // The first click checks the box and the second clears it, yet both must leave the same text.
    for (const Seen& after : {seen[1], seen[2]}) {
        EXPECT_EQ(after.text, CString("Выбран 2 флажок "_cp1251));
        // Six letters, a space, the digit, a space, six letters and the final space: 6+1+1+1+6+1 =
        // 16.
        EXPECT_EQ(after.text.GetLength(), 16) << "it ends in a space";
    }
}

TEST(Maps, FlagsStayCheckedTogetherAndTheTextNamesOnlyTheLastClickReplacingTypedText)
{
    const std::vector<Seen> seen = ClickInTurn({IDC_FLAG1, IDC_FLAG3}, "typed");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].text, CString("Выбран 1 флажок"_cp1251));
    // Flag 1's text has no final space, hence 15 where the others have 16.
    EXPECT_EQ(seen[1].text.GetLength(), 15);
    EXPECT_EQ(seen[2].checked, std::vector<bool>({true, false, true}));
    EXPECT_EQ(seen[2].text, CString("Выбран 3 флажок "_cp1251));
    EXPECT_EQ(seen[2].text.GetLength(), 16);
}

TEST(Maps, EndsEveryWay)
{
    dialog_program_checks::ExpectEveryWayEndsIt<CMapsDlg>();
}

TEST(Maps, AboutItemOfTheSystemMenuOpensTheAboutBox)
{
    dialog_program_checks::ExpectAboutItemOpensTheAboutBox<CMapsDlg>("Maps");
}

TEST(Maps, StartUpIgnoresTheCommandLine)
{
    dialog_program_checks::ExpectStartUpIgnoresTheCommandLine<CMapsDlg>(theApp, "Maps");
}
}  // namespace
