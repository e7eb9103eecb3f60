// Alt with a letter in a dialog: the control whose text underlines it is reached, and nothing is
// ever typed into the edit box that has the focus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "platform/testing/modal.h"
#include "platform/testing/qstring_printing.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/testing/mnemonic_test_dialog.h"

using testing_support::WhenModal;

namespace {
// Runs a dialog modally once for each row of a table, types a word into its first edit box and
// then sends the row's keys to whichever widget has the focus. The text, the focus and the checked
// buttons are recorded inside the answer given to WhenModal, which must be set up before DoModal,
// since DoModal returns only when that answer has closed the dialog. The records and the dialog's
// own list of clicks are compared afterwards. A second test sends Alt with letters to an editable
// combo box.
QWidget* Widget(CDialog& dlg, int id)
{
    return qt_bridge::WidgetOf(dlg.GetDlgItem(id)->m_hWnd);
}

struct Key {
    Qt::Key key;
    QString text;
    // Alt unless a row says otherwise; the row that adds Shift has to name Alt again, since its
    // value replaces this one.
    Qt::KeyboardModifiers modifiers = Qt::AltModifier;
};

struct MnemonicCase {
    const char* name;
    std::vector<Key> keys;
    int focus;  // the control that has the focus afterwards
    std::vector<UINT> clicked;
    std::vector<int> checked;  // of the check box and the radio buttons
};

TEST(DialogMnemonics, AltLetterReachesTheMarkedControlAndTypesNothing)
{
    // An empty clicked list means that the focus moved without a press. The rows that end in
    // kFirstEdit expect the focus to stay where it began.
    const MnemonicCase cases[] = {
        {"a label sends the focus on", {{Qt::Key_N, "n"}}, kSecondEdit, {}, {}},
        {"a push button is pressed", {{Qt::Key_P, "p"}}, kPressButton, {kPressButton}, {}},
        {"in either case",
         {{Qt::Key_P, "P", Qt::AltModifier | Qt::ShiftModifier}},
         kPressButton,
         {kPressButton},
         {}},
        {"a check box is checked", {{Qt::Key_C, "c"}}, kCheckBox, {kCheckBox}, {kCheckBox}},
        {"a group box sends the focus on", {{Qt::Key_F, "f"}}, kRadioOne, {}, {}},
        {"a radio button is chosen", {{Qt::Key_T, "t"}}, kRadioTwo, {kRadioTwo}, {kRadioTwo}},
        {"a shared one goes round and presses nothing",
         {{Qt::Key_S, "s"}, {Qt::Key_S, "s"}, {Qt::Key_S, "s"}},
         kSameButton,
         {},
         {}},
        {"a Russian one",
         {{static_cast<Qt::Key>(0x0412), QString::fromUtf8("в")}},
         kRussianButton,
         {kRussianButton},
         {}},
        {"a disabled button's does nothing", {{Qt::Key_O, "o"}}, kFirstEdit, {}, {}},
        {"a label that shows its ampersand has none", {{Qt::Key_B, "b"}}, kFirstEdit, {}, {}},
        {"a letter that no control has", {{Qt::Key_Z, "z"}, {Qt::Key_1, "1"}}, kFirstEdit, {}, {}},
    };
    for (const MnemonicCase& c : cases) {
        // A new dialog for each row, so that clicks, checks and the focus do not carry over to the
        // next.
        CMnemonicTestDlg dlg;
        QString shown;
        int focus = 0;
        std::vector<int> checked;
        const auto modalAnswer = WhenModal([&](QWidget* dialog) {
            QTest::keyClicks(Widget(dlg, kFirstEdit), "typed");
            for (const Key& key : c.keys) {
                // The focus widget is looked up again for each key, so the second and third S
                // start from the control that the one before reached.
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key.key, key.text,
                                    key.modifiers);
            }
            shown = qobject_cast<QLineEdit*>(Widget(dlg, kFirstEdit))->text();
            if (const WindowBridge* control = WindowBridge::Of(QApplication::focusWidget()))
                focus = control->id();
            for (int id : {kCheckBox, kRadioOne, kRadioTwo}) {
                if (qobject_cast<QAbstractButton*>(Widget(dlg, id))->isChecked())
                    checked.push_back(id);
            }
            // Closing ends the run as Cancel, which copies nothing out of the controls, so the
            // text is fetched by hand.
            dlg.UpdateData(TRUE);
            dialog->close();
        });
        dlg.DoModal();
        EXPECT_EQ(shown, "typed") << c.name;
        EXPECT_EQ(dlg.m_strText, "typed") << c.name;
        EXPECT_EQ(focus, c.focus) << c.name;
        EXPECT_EQ(dlg.m_clicked, c.clicked) << c.name;
        EXPECT_EQ(checked, c.checked) << c.name;
    }
}

TEST(DialogMnemonics, AltLettersTypeNothingIntoAComboBoxsEditPart)
{
    CMnemonicTestDlg dlg;
    QString shown;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        QWidget* combo = Widget(dlg, kComboBox);
        combo->setFocus();
        QTest::keyClicks(combo, "ab");
        QTest::keyClick(combo, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(combo, Qt::Key_Y, Qt::AltModifier);
        shown = qobject_cast<QComboBox*>(combo)->currentText();
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_EQ(shown.toStdString(), "ab");
    EXPECT_TRUE(dlg.m_clicked.empty());
}
}  // namespace
