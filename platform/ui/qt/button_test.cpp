// Check boxes, radio buttons and group boxes on real widgets, clicked and keyed as a user does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QTest>

#include "platform/testing/modal.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/testing/button_test_dialog.h"
#include "platform/ui/virtual_keys.h"

using testing_support::WhenModal;

namespace {
// The order here is the order in which Checked reports, so every expected list below follows it
// and not the order of the clicks. The check box stands between A2 and A3 on purpose, to show that
// it neither splits nor joins the set of radio buttons around it.
constexpr int kStateButtons[] = {kRadioA1, kRadioA2, kCheckInA,      kRadioA3,
                                 kRadioB1, kRadioB2, kManualRadioB3, kManualCheck};

// Goes from the control's window handle to its Qt widget. The cast gives null for a widget that is
// no button, such as the group box, and callers use the result unchecked, so pass only ids of push
// buttons, check boxes and radio buttons.
QAbstractButton* Button(CDialog& dlg, int id)
{
    return qobject_cast<QAbstractButton*>(qt_bridge::WidgetOf(dlg.GetDlgItem(id)->m_hWnd));
}

// The ids of the checked buttons, in creation order.
std::vector<int> Checked(CDialog& dlg)
{
    std::vector<int> checked;
    for (int id : kStateButtons) {
        if (Button(dlg, id)->isChecked()) checked.push_back(id);
    }
    return checked;
}

// The click lands where only StateButton's hitButton accepts it; Qt's own test for a check box or
// radio button stops at the mark and label, and the tests would then see no click at all.
void Click(CDialog& dlg, int id)
{
    QAbstractButton* button = Button(dlg, id);
    // Far right of the window, past the label: the whole window takes the click.
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->width() - 2, button->height() / 2));
}

// Runs steps on the dialog while it is up, then closes it.
void WhileUp(CButtonTestDlg& dlg, std::function<void(QWidget*)> steps)
{
    // The steps have to be handed over before DoModal, which does not return until the dialog
    // ends. They therefore leave their results in variables captured by reference, and the
    // expectations read those after the dialog has closed.
    const auto modalAnswer = WhenModal([steps](QWidget* dialog) {
        steps(dialog);
        dialog->close();
    });
    dlg.DoModal();
}

TEST(Buttons, ARadioClickClearsTheRadioButtonsOfItsSetAndNoCheckBox)
{
    CButtonTestDlg dlg;
    // One snapshot of the checked buttons after each stage, taken while the widgets exist.
    std::vector<std::vector<int>> seen;
    WhileUp(dlg, [&](QWidget*) {
        Click(dlg, kRadioB2);
        Click(dlg, kCheckInA);
        Click(dlg, kRadioA1);
        seen.push_back(Checked(dlg));
        Click(dlg, kRadioA3);
        seen.push_back(Checked(dlg));
        Click(dlg, kRadioA3);
        seen.push_back(Checked(dlg));
        // Setting the state directly emits no click, so B2 and the manual B3 are both checked for
        // a moment and B3 is missing from m_clicked. The click on B1 then clears both, because the
        // set takes in manual radio buttons as well as automatic ones.
        Button(dlg, kManualRadioB3)->setChecked(true);
        Click(dlg, kRadioB1);
        seen.push_back(Checked(dlg));
    });
    EXPECT_EQ(seen[0], std::vector<int>({kRadioA1, kCheckInA, kRadioB2}));
    EXPECT_EQ(seen[1], std::vector<int>({kCheckInA, kRadioA3, kRadioB2}))
        << "the check box between the radio buttons and the other set stay";
    EXPECT_EQ(seen[2], seen[1]) << "a second click leaves the radio button selected";
    EXPECT_EQ(seen[3], std::vector<int>({kCheckInA, kRadioA3, kRadioB1}))
        << "a manual radio button of the set is cleared too";
    // A3 appears twice since a click on a checked radio button still notifies, while A1 and B2 add
    // nothing when they are cleared, as that is done with setChecked.
    EXPECT_EQ(dlg.m_clicked,
              std::vector<UINT>({kRadioB2, kCheckInA, kRadioA1, kRadioA3, kRadioA3, kRadioB1}));
}

TEST(Buttons, CheckBoxesToggleWhenAutomaticAndEveryClickNotifies)
{
    CButtonTestDlg dlg;
    std::vector<bool> automatic, manual;
    WhileUp(dlg, [&](QWidget*) {
        // Two rounds show the automatic check box going on and then off again, while the manual
        // one stays off both times.
        for (int i = 0; i < 2; ++i) {
            Click(dlg, kCheckInA);
            automatic.push_back(Button(dlg, kCheckInA)->isChecked());
            Click(dlg, kManualCheck);
            manual.push_back(Button(dlg, kManualCheck)->isChecked());
        }
        Button(dlg, kCheckInA)->setFocus();
        // Space takes the same click path as the mouse, so this is the third toggle: on, off, on.
        QTest::keyClick(Button(dlg, kCheckInA), Qt::Key_Space);
        automatic.push_back(Button(dlg, kCheckInA)->isChecked());
        Click(dlg, kManualRadioB3);
        manual.push_back(Button(dlg, kManualRadioB3)->isChecked());
    });
    EXPECT_EQ(automatic, std::vector<bool>({true, false, true}));
    EXPECT_EQ(manual, std::vector<bool>({false, false, false}))
        << "manual kinds wait for the program";
    EXPECT_EQ(dlg.m_clicked, std::vector<UINT>({kCheckInA, kManualCheck, kCheckInA, kManualCheck,
                                                kCheckInA, kManualRadioB3}));
}

TEST(Buttons, TheProgramSetsChecksWithoutNotificationsOrTouchingTheSet)
{
    CButtonTestDlg dlg;
    CButton radio, check;
    std::vector<int> checked;
    std::vector<int> read;
    WhileUp(dlg, [&](QWidget*) {
        Click(dlg, kRadioA1);
        // Drops the notification of the click on A1, so that the list can be empty at the end only
        // if the program's own changes sent none.
        dlg.m_clicked.clear();
        radio.SubclassWindow(dlg.GetDlgItem(kRadioA2)->m_hWnd);
        check.SubclassWindow(dlg.GetDlgItem(kCheckInA)->m_hWnd);
        // SetCheck ends in setChecked without the clicked signal that clears the set, so A1 stays
        // checked beside A2. Qt's own grouping does not step in either, as each radio button sits
        // in a button group of its own that is not exclusive.
        radio.SetCheck(BST_CHECKED);
        check.SetCheck(BST_CHECKED);
        checked = Checked(dlg);
        read = {radio.GetCheck(), check.GetCheck()};
        check.SetCheck(BST_UNCHECKED);
        read.push_back(check.GetCheck());
    });
    EXPECT_EQ(checked, std::vector<int>({kRadioA1, kRadioA2, kCheckInA}));
    EXPECT_EQ(read, std::vector<int>({BST_CHECKED, BST_CHECKED, BST_UNCHECKED}));
    EXPECT_TRUE(dlg.m_clicked.empty());
}

TEST(Buttons, AScreenReaderHearsEachKindByItsRoleAndTheChecksThatTheProgramSet)
{
    CButtonTestDlg dlg;
    std::vector<std::pair<QAccessible::Role, bool>> heard;
    WhileUp(dlg, [&](QWidget*) {
        // A1 and A2 belong to one set; checking both by message shows that the auto-exclusive
        // flag, needed for the radio button role, does not make Qt clear the first.
        dlg.GetDlgItem(kRadioA1)->SendMessage(BM_SETCHECK, BST_CHECKED);
        dlg.GetDlgItem(kRadioA2)->SendMessage(BM_SETCHECK, BST_CHECKED);
        for (int id : {IDOK, kRadioA1, kRadioA2, kCheckInA, kManualRadioB3, kManualCheck}) {
            // The interface belongs to Qt's accessibility cache and must not be deleted here.
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Button(dlg, id));
            heard.emplace_back(button->role(), bool(button->state().checked));
        }
    });
    using Heard = std::pair<QAccessible::Role, bool>;
    EXPECT_EQ(heard, std::vector<Heard>({{QAccessible::Button, false},
                                         {QAccessible::RadioButton, true},
                                         {QAccessible::RadioButton, true},
                                         {QAccessible::CheckBox, false},
                                         {QAccessible::RadioButton, false},
                                         {QAccessible::CheckBox, false}}))
        << "two radio buttons of one set that the program checked stay checked";
}

// The focus must be on a control that has a bridge when this is called, as neither the focus
// widget nor its bridge is checked.
int FocusId()
{
    return WindowBridge::Of(QApplication::focusWidget())->id();
}

// Presses key where the focus is, as the keyboard does, and says where the focus went.
int Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // The key is handled before keyClick returns, so the focus read next is already the new one.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    return FocusId();
}

// From A1 the six keys lead to A2, the check box, A3, round to OK, back to A3 and to the check
// box. Only A2 and A3 are clicked on the way, A3 twice, since it is reached once from each side.
TEST(Buttons, ArrowKeysGoRoundTheGroupAndClickTheAutomaticRadioButtonsThatTheyReach)
{
    CButtonTestDlg dlg;
    std::vector<int> focused;
    std::vector<int> checked;
    WhileUp(dlg, [&](QWidget*) {
        Click(dlg, kRadioA1);
        // The first group runs from OK, the first control, to A3, past the check box.
        for (Qt::Key key :
             {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left})
            focused.push_back(Press(key));
        // With B2 disabled the second group is just B1 and the manual B3: Down goes to B3, Down
        // again comes round to B1 and clicks it, and Up returns to B3 without checking it.
        Button(dlg, kRadioB2)->setEnabled(false);
        Click(dlg, kRadioB1);
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
            focused.push_back(Press(key));
        // The third group holds the manual check box and a group box, which takes no focus.
        Button(dlg, kManualCheck)->setFocus();
        // No other control of this group can take the focus, so the key leaves it where it is.
        focused.push_back(Press(Qt::Key_Down));
        checked = Checked(dlg);
    });
    EXPECT_EQ(focused, std::vector<int>({kRadioA2, kCheckInA, kRadioA3, IDOK, kRadioA3, kCheckInA,
                                         kManualRadioB3, kRadioB1, kManualRadioB3, kManualCheck}))
        << "round each group, past the disabled radio button and the group box";
    EXPECT_EQ(dlg.m_clicked,
              std::vector<UINT>({kRadioA1, kRadioA2, kRadioA3, kRadioA3, kRadioB1, kRadioB1}))
        << "the check boxes, push buttons and manual radio button only take the focus";
    EXPECT_EQ(checked, std::vector<int>({kRadioA3, kRadioB1}));
}

TEST(Buttons, TabAndShiftTabGoRoundTheTabStopsThatAreEnabled)
{
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int focus;
    };
    // The walk starts at OK, and each row gives a key and the id that has the focus after it.
    // Going back is tried in both forms, Tab with Shift and Backtab, because Qt reports a real
    // Shift+Tab as Backtab.
    const Step steps[] = {
        {Qt::Key_Tab, {}, kCheckInA},
        {Qt::Key_Tab, {}, kRadioB1},
        {Qt::Key_Tab, {}, kManualCheck},
        {Qt::Key_Tab, {}, IDOK},  // round from the last tab stop to the first
        {Qt::Key_Tab, Qt::ShiftModifier, kManualCheck},
        {Qt::Key_Backtab, Qt::ShiftModifier, kRadioB1},
    };
    CButtonTestDlg dlg;
    std::vector<int> focused;
    int fromRadio = 0;
    int pastDisabled = 0;
    WhileUp(dlg, [&](QWidget*) {
        Button(dlg, IDOK)->setFocus();
        for (const Step& step : steps)
            focused.push_back(Press(step.key, step.modifiers));
        // The click moves the focus to a radio button that Tab itself passes over. The next Tab
        // has to go on from there to the check box, not start again at the first tab stop.
        Click(dlg, kRadioA2);
        fromRadio = Press(Qt::Key_Tab);
        // From OK the next tab stop would be the check box; once that is disabled, Tab must reach
        // B1.
        Button(dlg, kCheckInA)->setEnabled(false);
        Button(dlg, IDOK)->setFocus();
        pastDisabled = Press(Qt::Key_Tab);
    });
    for (std::size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(focused[i], steps[i].focus) << "step " << i;
    EXPECT_EQ(fromRadio, kCheckInA) << "from a radio button without a tab stop, to the next one";
    EXPECT_EQ(pastDisabled, kRadioB1);
    // The one entry is the mouse click on A2. Tab also reaches the automatic radio button B1, but
    // unlike an arrow key it does not click it.
    EXPECT_EQ(dlg.m_clicked, std::vector<UINT>({kRadioA2})) << "Tab clicks nothing";
}

TEST(Buttons, AGroupBoxShowsItsTitleAndClicksGoThroughToWhatItFrames)
{
    CButtonTestDlg dlg;
    QString title;
    // Starts as a value other than the expected one, so NoFocus can only have come from the box.
    Qt::FocusPolicy policy = Qt::StrongFocus;
    bool clickedThrough = false;
    WhileUp(dlg, [&](QWidget* dialog) {
        auto* box =
            qobject_cast<QGroupBox*>(qt_bridge::WidgetOf(dlg.GetDlgItem(kGroupBox)->m_hWnd));
        // A failed ASSERT leaves only this lambda; WhileUp still closes the dialog, and the
        // expectations below then fail on the starting values.
        ASSERT_NE(box, nullptr);
        title = box->title();
        policy = box->focusPolicy();
        QAbstractButton* framed = Button(dlg, kRadioB2);
        const QPoint at = framed->geometry().center();
        ASSERT_TRUE(box->geometry().contains(at));
        // A click sent straight to a widget skips the search for what lies under the mouse, so
        // childAt does that search here. It passes over widgets that are transparent for mouse
        // events, as the group box is made; otherwise it could find the box, and the radio button
        // would stay unchecked.
        QWidget* target = dialog->childAt(at);
        // The point is in the dialog's coordinates, but mouseClick wants it in those of the widget
        // that it clicks.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(dialog, at));
        clickedThrough = framed->isChecked();
    });
    EXPECT_EQ(title, "Frame");
    EXPECT_EQ(policy, Qt::NoFocus);
    EXPECT_TRUE(clickedThrough);
    EXPECT_EQ(dlg.m_clicked, std::vector<UINT>({kRadioB2}));
}
// The exchange reads each kind of button's state into its member, and writes it back, in the
// direction asked for.
class CBoundButtonsDlg : public CButtonTestDlg {
public:
    int m_radioA2 = 0;
    int m_check = 0;
    int m_radioB1 = 0;
    int m_manual = 0;

    // UpdateData calls this for both directions: TRUE takes the buttons' states into the members,
    // FALSE puts the members' values into the buttons.
    void DoDataExchange(CDataExchange* pDX) override
    {
        BindCheck(pDX, kRadioA2, m_radioA2);
        BindCheck(pDX, kCheckInA, m_check);
        BindCheck(pDX, kRadioB1, m_radioB1);
        BindCheck(pDX, kManualCheck, m_manual);
    }
    // Same order as the bindings above; the expected lists rely on it.
    std::vector<int> Members() const { return {m_radioA2, m_check, m_radioB1, m_manual}; }
};

TEST(Buttons, TheExchangeReadsEveryKindOfButtonBackAndWritesItInTheDirectionAsked)
{
    CBoundButtonsDlg dlg;
    std::vector<int> read, readAgain;
    std::vector<int> shown;
    WhileUp(dlg, [&](QWidget*) {
        Click(dlg, kRadioA2);
        Click(dlg, kCheckInA);
        dlg.UpdateData(TRUE);
        read = dlg.Members();

        // All four values are turned round from what was just read, 1, 1, 0, 0 to 0, 0, 1, 1, so
        // each button has to change and one that the exchange left out would show.
        dlg.m_radioA2 = 0;
        dlg.m_check = 0;
        dlg.m_radioB1 = 1;
        dlg.m_manual = 1;
        dlg.UpdateData(FALSE);
        shown = Checked(dlg);
        // Reading back must give the values just written, also for the manual check box, whose
        // state only the program changes.
        dlg.UpdateData(TRUE);
        readAgain = dlg.Members();
    });
    EXPECT_EQ(read, std::vector<int>({1, 1, 0, 0}));
    EXPECT_EQ(shown, std::vector<int>({kRadioB1, kManualCheck}));
    EXPECT_EQ(readAgain, std::vector<int>({0, 0, 1, 1}));
}
}  // namespace
