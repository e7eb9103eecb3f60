// Lists driven on real widgets: the two names, single and double clicks, and the ways the
// program ends.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "lists/lists.h"
#include "lists/listsdlg.h"
#include "platform/core/code_page.h"
#include "platform/testing/modal.h"
#include "shell/testing/dialog_program_checks.h"

using dialog_program_checks::WhileUp;

namespace {
// Unicode text, as the widgets report it; the dialog's own strings are held in code page 1251.
const QString kFirst = QString::fromUtf8("Горбунов Л.С.");
const QString kSecond = QString::fromUtf8("Зимина О.Р.");

// The dialog with its controls reachable, as a test acts on it while it runs.
class CListsTestDlg : public CListsDlg {
public:
    using CListsDlg::m_list;
    using CListsDlg::m_strSelected;
};

// Searches by type, which is enough because the dialog holds one list; with several, the result
// would depend on the order of the children.
QListWidget* ListOf(QWidget* dialog)
{
    return dialog->findChild<QListWidget*>();
}

QLineEdit* EditOf(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>();
}

// visualItemRect answers in viewport coordinates, so the point suits clicks sent to
// list->viewport(), not to the list itself.
QPoint RowCentre(QListWidget* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// The second click of a double click comes after a first one on the same spot.
void DoubleClick(QListWidget* list, QPoint at)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

TEST(Lists, StartsWithTheTwoNamesInOrderNoneSelectedAndAnEmptyBox)
{
    CListsTestDlg dlg;
    QStringList items;
    // This and box start at values the test does not expect, 0 and "unread", so a body that never
    // ran cannot pass.
    int selected = 0;
    QString box = "unread";
    WhileUp(dlg, [&](QWidget* dialog) {
        for (int row = 0; row < ListOf(dialog)->count(); ++row)
            items << ListOf(dialog)->item(row)->text();
        selected = dlg.m_list.GetCurSel();
        box = EditOf(dialog)->text();
    });
    EXPECT_EQ(items, QStringList({kFirst, kSecond}));
    EXPECT_EQ(selected, LB_ERR);
    EXPECT_EQ(box, "");
}

TEST(Lists, SingleClickSelectsALineAndLeavesTheBox)
{
    CListsTestDlg dlg;
    int selected = LB_ERR;
    QString box;
    WhileUp(dlg, [&](QWidget* dialog) {
        QTest::keyClicks(EditOf(dialog), "typed");
        QTest::mouseClick(ListOf(dialog)->viewport(), Qt::LeftButton, {},
                          RowCentre(ListOf(dialog), 1));
        selected = dlg.m_list.GetCurSel();
        box = EditOf(dialog)->text();
    });
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(box, "typed");
}

TEST(Lists, DoubleClickCopiesTheLineReplacingWhatTheBoxHeld)
{
    CListsTestDlg dlg;
    QStringList shown;
    WhileUp(dlg, [&](QWidget* dialog) {
        QListWidget* list = ListOf(dialog);
        QTest::keyClicks(EditOf(dialog), "typed");
        DoubleClick(list, RowCentre(list, 0));
        shown << EditOf(dialog)->text();
        DoubleClick(list, RowCentre(list, 1));
        shown << EditOf(dialog)->text();
        // The box now differs from m_strSelected, which already holds this name, so the third
        // double click proves that the text is written again even when the member does not change.
        QTest::keyClicks(EditOf(dialog), " and more");
        DoubleClick(list, RowCentre(list, 1));
        shown << EditOf(dialog)->text();
    });
    EXPECT_EQ(shown, QStringList({kFirst, kSecond, kSecond}));
    EXPECT_EQ(dlg.m_strSelected, CString("Зимина О.Р."_cp1251));
    // Eleven bytes, one for each character: six letters, a space and two initials with their dots.
    // In UTF-8 the same name would take 19.
    EXPECT_EQ(dlg.m_strSelected.GetLength(), 11);
}

TEST(Lists, DoubleClickWithNothingSelectedLeavesTheBox)
{
    CListsTestDlg dlg;
    QString box;
    int selected = 0;
    WhileUp(dlg, [&](QWidget* dialog) {
        QListWidget* list = ListOf(dialog);
        QTest::keyClicks(EditOf(dialog), "typed");
        // Three pixels above the bottom edge of the viewport should lie below both rows; the
        // assertion that follows checks this, since on a row the double click would copy it.
        const QPoint belowTheItems(list->viewport()->width() / 2, list->viewport()->height() - 3);
        // A failed assertion leaves only the lambda; selected then keeps 0 and the expectation
        // after it fails too.
        ASSERT_EQ(list->itemAt(belowTheItems), nullptr);
        DoubleClick(list, belowTheItems);
        selected = dlg.m_list.GetCurSel();
        box = EditOf(dialog)->text();
    });
    EXPECT_EQ(selected, LB_ERR);
    EXPECT_EQ(box, "typed");
}

TEST(Lists, AboutItemOfTheSystemMenuOpensTheAboutBox)
{
    dialog_program_checks::ExpectAboutItemOpensTheAboutBox<CListsDlg>("Lists");
}

TEST(Lists, OkCancelEscAndTheCloseBoxEndIt)
{
    dialog_program_checks::ExpectEveryWayEndsIt<CListsDlg>();
}

TEST(Lists, StartUpIgnoresTheCommandLine)
{
    dialog_program_checks::ExpectStartUpIgnoresTheCommandLine<CListsDlg>(theApp, "Lists");
}
}  // namespace
