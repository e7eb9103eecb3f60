// The list box on a real widget: sorted insertion, selection, and what it tells its parent.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "platform/core/code_page.h"
#include "platform/ui/list_box.h"
#include "platform/ui/testing/test_control_host.h"

namespace {
using HostedList = HostedControl<CListBox, QListWidget>;
constexpr DWORD kNotifying = WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
const CRect kPlace(10, 10, 210, 160);

// Reads the texts back through the control rather than the widget's items, so the comparisons see
// the bytes that the program gets.
std::vector<CString> TextsOf(const CListBox& list)
{
    std::vector<CString> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        texts.push_back(text);
    }
    return texts;
}

// The row must exist. The point is in the viewport's coordinates, so the mouse events that use it
// go to the viewport, not to the list itself.
QPoint RowCentre(QListWidget* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

TEST(ListBox, SortedListKeepsCodePageByteOrderAndGivesTheBytesBack)
{
    CControlHost host;
    HostedList sorted(host, kListBoxClass, kNotifying | LBS_SORT, kPlace);
    HostedList unsorted(host, kListBoxClass, kNotifying, kPlace);
    // Ё (0xA8) comes before А (0xC0) and Я (0xDF); 0x98 has no Unicode character.
    const CString adding[] = {"b", "Я"_cp1251, "a", "Ё"_cp1251, "А"_cp1251, "b", "\x98"};
    // The row that each insertion returned at that moment; later insertions may push the item
    // further down.
    std::vector<int> sortedAt;
    for (const CString& text : adding) {
        sortedAt.push_back(sorted.control.AddString(text));
        unsorted.control.AddString(text);
    }
    // The second "b" goes after its equal, to row 2, and 0x98 then lands at row 3, between "b" and
    // Ё. Bytes compare as unsigned: as signed ones, those from 0x80 up would come before the Latin
    // letters.
    EXPECT_EQ(sortedAt, (std::vector<int>{0, 1, 0, 2, 3, 2, 3}));
    EXPECT_EQ(TextsOf(sorted.control),
              (std::vector<CString>{"a", "b", "b", "\x98", "Ё"_cp1251, "А"_cp1251, "Я"_cp1251}));
    EXPECT_EQ(TextsOf(unsorted.control),
              std::vector<CString>(std::begin(adding), std::end(adding)));
    // The widget shows Unicode text, while the bytes checked above come back unchanged even for
    // 0x98.
    EXPECT_EQ(sorted.widget->item(5)->text(), QString::fromUtf8("А"));
    EXPECT_EQ(sorted.widget->item(6)->text(), QString::fromUtf8("Я"));
    EXPECT_EQ(host.heard, std::vector<CControlHost::Heard>{}) << "adding tells nobody";
}

TEST(ListBox, ThereIsNoItemOutsideTheList)
{
    CControlHost host;
    HostedList list(host, kListBoxClass, kNotifying, kPlace);
    list.control.AddString("only");
    // With one item, 1 is the first index past the end. For -1, SetCurSel also returns LB_ERR,
    // though there it means that the selection is cleared.
    for (const int index : {-1, 1, 1000}) {
        // The old content shows that a failed GetText empties the string instead of leaving it
        // alone.
        CString text = "stale";
        list.control.GetText(index, text);
        EXPECT_EQ(text, "") << index;
        EXPECT_EQ(list.control.GetTextLen(index), LB_ERR) << index;
        EXPECT_EQ(list.control.SetCurSel(index), LB_ERR) << index;
    }
    EXPECT_EQ(list.control.GetCurSel(), LB_ERR);
}

TEST(ListBox, TheProgramsSelectionTellsNobody)
{
    CControlHost host;
    HostedList list(host, kListBoxClass, kNotifying | LBS_SORT, kPlace);
    list.control.AddString("b");
    list.control.AddString("d");
    EXPECT_EQ(list.control.GetCurSel(), LB_ERR) << "nothing is selected at first";
    EXPECT_EQ(list.control.SetCurSel(1), 1);
    // "a" is sorted in at row 0, so the selected "d" moves from row 1 to row 2. This move must not
    // reach the parent either.
    list.control.AddString("a");
    EXPECT_EQ(list.control.GetCurSel(), 2) << "the selection stays on its item";
    // The LB_ERR here is the normal answer to clearing the selection, so the next line checks that
    // it was really cleared.
    EXPECT_EQ(list.control.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(list.control.GetCurSel(), LB_ERR);
    EXPECT_EQ(host.heard, std::vector<CControlHost::Heard>{});
}

TEST(ListBox, UserSelectionAndEveryDoubleClickReachTheParent)
{
    CControlHost host;
    HostedList list(host, kListBoxClass, kNotifying, kPlace);
    list.control.AddString("first");
    list.control.AddString("second");
    QWidget* viewport = list.widget->viewport();
    const QPoint below(viewport->width() / 2, viewport->height() - 3);
    // The test needs empty space under the two rows; with a font so large that they filled the
    // list, the point would hit an item.
    ASSERT_EQ(list.widget->itemAt(below), nullptr);

    QTest::mouseDClick(viewport, Qt::LeftButton, {}, below);
    // The selection is taken after each step, because the later steps change it.
    const int afterEmptyDoubleClick = list.control.GetCurSel();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, RowCentre(list.widget, 1));
    const int afterClick = list.control.GetCurSel();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, RowCentre(list.widget, 1));
    // Keys go to the list itself, unlike the mouse events, and Up moves the selection from row 1
    // to row 0.
    list.widget->setFocus();
    QTest::keyClick(list.widget, Qt::Key_Up);
    const int afterKey = list.control.GetCurSel();

    EXPECT_EQ(afterEmptyDoubleClick, LB_ERR);
    EXPECT_EQ(afterClick, 1);
    EXPECT_EQ(afterKey, 0);
    // In order: the double click on empty space, the click that selects row 1, the double click on
    // that row, which changes no selection and so adds no LBN_SELCHANGE, and the Up key.
    EXPECT_EQ(host.heard, (std::vector<CControlHost::Heard>{{WM_COMMAND, LBN_DBLCLK, 0},
                                                            {WM_COMMAND, LBN_SELCHANGE, 0},
                                                            {WM_COMMAND, LBN_DBLCLK, 0},
                                                            {WM_COMMAND, LBN_SELCHANGE, 0}}));
}

TEST(ListBox, AClickOrADragBelowTheItemsKeepsTheSelection)
{
    CControlHost host;
    HostedList list(host, kListBoxClass, kNotifying, kPlace);
    list.control.AddString("first");
    list.control.AddString("second");
    QWidget* viewport = list.widget->viewport();
    const QPoint below(viewport->width() / 2, viewport->height() - 3);
    ASSERT_EQ(list.widget->itemAt(below), nullptr);

    QTest::mouseClick(viewport, Qt::LeftButton, {}, RowCentre(list.widget, 1));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
    const int afterClickBelow = list.control.GetCurSel();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, below);
    const int afterDoubleClickBelow = list.control.GetCurSel();
    // The press selects row 0, and the move then leaves the items with the button still down,
    // which must neither clear the selection nor move it to the last row.
    QTest::mousePress(viewport, Qt::LeftButton, {}, RowCentre(list.widget, 0));
    QTest::mouseMove(viewport, below);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
    const int afterDragBelow = list.control.GetCurSel();

    EXPECT_EQ(afterClickBelow, 1);
    EXPECT_EQ(afterDoubleClickBelow, 1);
    EXPECT_EQ(afterDragBelow, 0) << "the item where the drag left the items";
    // The first change is the click on row 1 and the second is the press on row 0. The single
    // click below the items and the end of the drag add nothing.
    EXPECT_EQ(host.heard, (std::vector<CControlHost::Heard>{{WM_COMMAND, LBN_SELCHANGE, 0},
                                                            {WM_COMMAND, LBN_DBLCLK, 0},
                                                            {WM_COMMAND, LBN_SELCHANGE, 0}}));
}

TEST(ListBox, WithoutTheNotifyStyleTheParentHearsNothing)
{
    CControlHost host;
    // LBS_NOTIFY is the style that matters here: without it the selection still follows the mouse,
    // but neither the click nor the double click is reported.
    HostedList list(host, kListBoxClass, WS_BORDER | WS_TABSTOP, kPlace);
    list.control.AddString("first");
    QTest::mouseClick(list.widget->viewport(), Qt::LeftButton, {}, RowCentre(list.widget, 0));
    QTest::mouseDClick(list.widget->viewport(), Qt::LeftButton, {}, RowCentre(list.widget, 0));
    EXPECT_EQ(list.control.GetCurSel(), 0);
    EXPECT_EQ(host.heard, std::vector<CControlHost::Heard>{});
}
}  // namespace
