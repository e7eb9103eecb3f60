// The combo box on a real widget: its list, the program's selection and the user's.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "platform/core/code_page.h"
#include "platform/testing/widgets.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/testing/test_control_host.h"

namespace {
using HostedCombo = HostedControl<CComboBox, QComboBox>;
using Heard = CControlHost::Heard;
// CBS_DROPDOWN gives the box an edit part; a CBS_DROPDOWNLIST box has none, and the typing tests
// need one.
constexpr DWORD kDropDown = CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;
const CRect kPlace(10, 10, 210, 210);  // the height includes the dropped-down list

// The window text of a combo box is what its edit part holds, so this also reads text that belongs
// to no item, while GetCurSel gives CB_ERR.
CString EditPartOf(const CComboBox& combo)
{
    CString text;
    combo.GetWindowText(text);
    return text;
}

TEST(ComboBox, SortedListTakesItemsWithoutSelectingAny)
{
    CControlHost host;
    HostedCombo combo(host, kComboBoxClass, kDropDown | CBS_SORT, kPlace);
    // Each result is the row at that moment. In code page 1251 Ё is 0xA8, below Г at 0xC3 and З at
    // 0xC7, so the list ends as Ёж, Горбунов, Зимина, and the first item has moved from row 0 to
    // row 2.
    EXPECT_EQ(combo.control.AddString("Зимина"_cp1251), 0);
    EXPECT_EQ(combo.control.AddString("Ёж"_cp1251), 0);
    EXPECT_EQ(combo.control.AddString("Горбунов"_cp1251), 1);
    CString second;
    combo.control.GetLBText(1, second);
    EXPECT_EQ(second, CString("Горбунов"_cp1251));
    // Three items fill rows 0 to 2, so 3 is the first row past the end.
    EXPECT_EQ(combo.control.GetLBTextLen(3), CB_ERR);
    // QComboBox selects the first item put into an empty list; the control has to undo that and
    // keep its edit part empty.
    EXPECT_EQ(combo.control.GetCurSel(), CB_ERR);
    EXPECT_EQ(EditPartOf(combo.control), "");
    EXPECT_LT(combo.widget->height(), kPlace.Height()) << "one line high, the list apart";
    EXPECT_EQ(host.heard, std::vector<Heard>{});
}

TEST(ComboBox, TheProgramsSelectionShowsTheItemAndTellsNobody)
{
    CControlHost host;
    HostedCombo combo(host, kComboBoxClass, kDropDown, kPlace);
    combo.control.AddString("one");
    combo.control.AddString("two");
    EXPECT_EQ(combo.control.SetCurSel(1), 1);
    EXPECT_EQ(combo.control.GetCurSel(), 1);
    EXPECT_EQ(EditPartOf(combo.control), "two");
    // With two items row 2 is already past the end: the call fails and also drops the selection of
    // row 1.
    EXPECT_EQ(combo.control.SetCurSel(2), CB_ERR);
    EXPECT_EQ(combo.control.GetCurSel(), CB_ERR);
    EXPECT_EQ(EditPartOf(combo.control), "") << "a selection past the end clears the edit part";
    EXPECT_EQ(host.heard, std::vector<Heard>{});
}

TEST(ComboBox, TypingLeavesNoItemSelectedAndTheNextChoiceIsAChange)
{
    CControlHost host;
    HostedCombo combo(host, kComboBoxClass, kDropDown, kPlace);
    combo.control.AddString("one");
    combo.control.AddString("two");
    combo.control.SetCurSel(0);
    combo.widget->setFocus();
    QTest::keyClick(combo.widget, Qt::Key_Down);
    const int afterDown = combo.control.GetCurSel();
    QTest::keyClick(combo.widget, Qt::Key_Down);  // at the end already: no change
    QTest::keyClicks(combo.widget, "x");
    const int afterTyping = combo.control.GetCurSel();
    const CString typed = EditPartOf(combo.control);
    // Typing left no item selected, so going up to row 0 counts as a change, and so does going
    // down to row 1 again.
    QTest::keyClick(combo.widget, Qt::Key_Up);
    QTest::keyClick(combo.widget, Qt::Key_Down);
    EXPECT_EQ(afterDown, 1);
    EXPECT_EQ(afterTyping, CB_ERR);
    EXPECT_EQ(typed, "twox");
    EXPECT_EQ(combo.control.GetCurSel(), 1);
    EXPECT_EQ(EditPartOf(combo.control), "two");
    // In order: Down from 0 to 1, the typed x, Up to 0, Down to 1. Neither SetCurSel nor the Down
    // at the end of the list adds an entry.
    EXPECT_EQ(host.heard, (std::vector<Heard>{{WM_COMMAND, CBN_SELCHANGE, 0},
                                              {WM_COMMAND, CBN_EDITCHANGE, 0},
                                              {WM_COMMAND, CBN_SELCHANGE, 0},
                                              {WM_COMMAND, CBN_SELCHANGE, 0}}));
}

TEST(ComboBox, ChoosingTheSelectedItemAgainIsNoChange)
{
    CControlHost host;
    HostedCombo combo(host, kComboBoxClass, kDropDown, kPlace);
    combo.control.AddString("one");
    combo.control.AddString("two");
    combo.control.SetCurSel(1);
    // Qt reports a choice even when the item was current already; the control compares it with its
    // own selection and stays silent.
    testing_support::ChooseFromTheList(combo.widget, 1);
    EXPECT_EQ(host.heard, std::vector<Heard>{});
    testing_support::ChooseFromTheList(combo.widget, 0);
    EXPECT_EQ(combo.control.GetCurSel(), 0);
    EXPECT_EQ(host.heard, (std::vector<Heard>{{WM_COMMAND, CBN_SELCHANGE, 0}}));
}

TEST(ComboBox, EnterInTheEditPartAddsNoItem)
{
    CControlHost host;
    HostedCombo combo(host, kComboBoxClass, kDropDown, kPlace);
    combo.control.AddString("one");
    combo.widget->setFocus();
    QTest::keyClicks(combo.widget, "new");
    // An editable QComboBox adds the typed text to its list on Enter unless its insert policy
    // forbids it, so the count must stay at 1.
    QTest::keyClick(combo.widget, Qt::Key_Return);
    EXPECT_EQ(combo.control.GetCount(), 1);
    EXPECT_EQ(EditPartOf(combo.control), "new");
}
}  // namespace
