// Combos driven on real widgets: choosing from the drop-down list by mouse and keys, typing
// into the combo box, and the ways the program ends.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "combos/combos.h"
#include "combos/combosdlg.h"
#include "combos/resource.h"
#include "platform/core/code_page.h"
#include "platform/testing/modal.h"
#include "platform/testing/widgets.h"
#include "shell/testing/dialog_program_checks.h"

using dialog_program_checks::WhileUp;
using testing_support::ChooseFromTheList;
using testing_support::TypeText;
using testing_support::WaitFor;
using testing_support::WhenModal;

namespace {
// Unicode, as the widgets return it; the dialog's own strings hold the same names in code page
// 1251.
const QString kFirst = QString::fromUtf8("Горбунов Л.С.");
const QString kSecond = QString::fromUtf8("Зимина О.Р.");

// Makes the protected members readable, so a test can ask the combo box wrapper and the exchanged
// string as well as the widgets.
class CCombosTestDlg : public CCombosDlg {
public:
    using CCombosDlg::m_combo;
    using CCombosDlg::m_strSelected;
};

QComboBox* ComboOf(QWidget* dialog)
{
    return dialog->findChild<QComboBox*>();
}

// Edit box 1001, not the combo box's edit part.
QLineEdit* BoxOf(QWidget* dialog)
{
    // An editable QComboBox owns a QLineEdit of its own, which a plain search could return first.
    // The parent tells the two apart.
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(edit->parentWidget())) return edit;
    }
    return nullptr;
}

TEST(Combos, StartsShowingTheFirstNameWithTheBoxEmpty)
{
    CCombosTestDlg dlg;
    QStringList items;
    QString shown;
    // This and CB_ERR below differ from the expected results, so the test fails if the look at the
    // dialog does not take place.
    QString box = "unread";
    int selected = CB_ERR;
    WhileUp(dlg, [&](QWidget* dialog) {
        for (int row = 0; row < ComboOf(dialog)->count(); ++row)
            items << ComboOf(dialog)->itemText(row);
        shown = ComboOf(dialog)->currentText();
        box = BoxOf(dialog)->text();
        // Asked while the dialog is up, because the wrapper loses its window when the dialog ends.
        selected = dlg.m_combo.GetCurSel();
    });
    EXPECT_EQ(items, QStringList({kFirst, kSecond}));
    EXPECT_EQ(shown, kFirst);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(box, "");
}

TEST(Combos, ChoosingFromTheListShowsTheItemAndTheNextChoiceReplacesIt)
{
    CCombosTestDlg dlg;
    QStringList shown;
    WhileUp(dlg, [&](QWidget* dialog) {
        QTest::keyClicks(BoxOf(dialog), "typed");
        // Row 1 comes first because OnInitDialog has already selected row 0, so picking that one
        // would change no selection.
        ChooseFromTheList(ComboOf(dialog), 1);
        shown << BoxOf(dialog)->text();
        ChooseFromTheList(ComboOf(dialog), 0);
        shown << BoxOf(dialog)->text();
    });
    EXPECT_EQ(shown, QStringList({kSecond, kFirst}));
    // The member outlives the window and keeps the last choice, here row 0.
    EXPECT_EQ(dlg.m_strSelected, CString("Горбунов Л.С."_cp1251));
}

TEST(Combos, ArrowKeysInTheComboBoxChangeTheSelectionToo)
{
    CCombosTestDlg dlg;
    QStringList shown;
    WhileUp(dlg, [&](QWidget* dialog) {
        QComboBox* combo = ComboOf(dialog);
        combo->setFocus();
        // Down moves from row 0 to row 1, and Up below moves back to row 0.
        QTest::keyClick(combo, Qt::Key_Down);
        shown << BoxOf(dialog)->text();
        // The text typed behind the name shows that the next selection replaces the whole box.
        QTest::keyClicks(BoxOf(dialog), " typed");
        QTest::keyClick(combo, Qt::Key_Up);
        shown << BoxOf(dialog)->text();
    });
    EXPECT_EQ(shown, QStringList({kSecond, kFirst}));
}

TEST(Combos, TypingIntoTheComboBoxLeavesTheBox)
{
    CCombosTestDlg dlg;
    QString combo;
    QString box;
    WhileUp(dlg, [&](QWidget* dialog) {
        ChooseFromTheList(ComboOf(dialog), 1);
        ComboOf(dialog)->setFocus();
        QTest::keyClicks(ComboOf(dialog), " and more");
        // Leaving the edit part with the text of an item chooses nothing either.
        QTest::keyClick(ComboOf(dialog), Qt::Key_A, Qt::ControlModifier);
        // Select-all came first, so this replaces the edit part's whole text, which now equals the
        // first item exactly.
        TypeText(ComboOf(dialog), kFirst);
        // Takes the focus out of the combo box, the moment at which the typed name might be taken
        // for a choice. The combo box then reads the first name while the box still shows the
        // second.
        BoxOf(dialog)->setFocus();
        combo = ComboOf(dialog)->currentText();
        box = BoxOf(dialog)->text();
    });
    EXPECT_EQ(combo, kFirst);
    EXPECT_EQ(box, kSecond);
}

TEST(Combos, SelectionChangeWithNothingSelectedLeavesTheBox)
{
    CCombosTestDlg dlg;
    int selected = 0;
    QString box;
    WhileUp(dlg, [&](QWidget* dialog) {
        QTest::keyClicks(BoxOf(dialog), "typed");
        ComboOf(dialog)->setFocus();
        // One typed character is enough to make GetCurSel return CB_ERR, although the list still
        // has both items.
        QTest::keyClicks(ComboOf(dialog), "x");
        selected = dlg.m_combo.GetCurSel();
        // The notification as the combo box sends it, arriving while none is selected.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMBO1, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(dlg.m_combo.m_hWnd));
        // The handler must return on CB_ERR before it reaches UpdateData(FALSE), which would write
        // the member over "typed".
        box = BoxOf(dialog)->text();
    });
    EXPECT_EQ(selected, CB_ERR);
    EXPECT_EQ(box, "typed");
}

TEST(Combos, EnterAndEscInTheComboBoxEndTheDialogAsOkAndCancel)
{
    const std::pair<Qt::Key, INT_PTR> keys[] = {{Qt::Key_Return, IDOK}, {Qt::Key_Escape, IDCANCEL}};
    for (const auto& [key, result] : keys) {
        // A new dialog for each key, since the first key ends the one it is pressed in.
        CCombosTestDlg dlg;
        const auto modalAnswer = WhenModal([key](QWidget* dialog) {
            ComboOf(dialog)->setFocus();
            // Typing first shows that Enter and Esc end the dialog even while the edit part holds
            // text that is not an item.
            QTest::keyClicks(ComboOf(dialog), "typed");
            QTest::keyClick(ComboOf(dialog), key);
        });
        EXPECT_EQ(dlg.DoModal(), result) << key;
        // The wrapper must let go of its window when the dialog ends and not keep a stale handle.
        EXPECT_EQ(dlg.m_combo.m_hWnd, nullptr);
    }
}

TEST(Combos, AboutItemOfTheSystemMenuOpensTheAboutBox)
{
    dialog_program_checks::ExpectAboutItemOpensTheAboutBox<CCombosDlg>("Combos");
}

TEST(Combos, OkCancelEscAndTheCloseBoxEndIt)
{
    dialog_program_checks::ExpectEveryWayEndsIt<CCombosDlg>();
}

TEST(Combos, StartUpIgnoresTheCommandLine)
{
    dialog_program_checks::ExpectStartUpIgnoresTheCommandLine<CCombosDlg>(theApp, "Combos");
}
}  // namespace
