// Check boxes, radio buttons and group boxes on real widgets, clicked and keyed as a user does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QTest>

#include "platform/testing/modal.h"
#include "platform/ui/button_test_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/virtual_keys.h"
#include "platform/ui/window_bridge.h"

using testing_support::WhenModal;

namespace {
// Checked reports in this order, so the expected lists below have to follow it as well.
constexpr int kStateButtons[] = {kRadioA1, kRadioA2, kCheckInA,      kRadioA3,
                                 kRadioB1, kRadioB2, kManualRadioB3, kManualCheck};

// Gives null for a control that is no QAbstractButton, such as the group box, and callers use the
// result unchecked. The dialog's controls must exist when it is called.
QAbstractButton* Button(CDialog& dlg, int id)
{
    return qobject_cast<QAbstractButton*>(WidgetOf(dlg.GetDlgItem(id)->m_hWnd));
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

void Click(CDialog& dlg, int id)
{
    // For a button of 100 by 20 the point is (98, 10); StateButton::hitButton accepts it because
    // it tests the whole rectangle.
    QAbstractButton* button = Button(dlg, id);
    // Far right of the window, past the label: the whole window takes the click.
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->width() - 2, button->height() / 2));
}

// Runs steps on the dialog while it is up, then closes it.
void WhileUp(CButtonTestDlg& dlg, std::function<void(QWidget*)> steps)
{
    WhenModal([&dlg, steps](QWidget* dialog) {
        steps(dialog);
        dialog->close();
    });
    dlg.DoModal();
}

TEST(Buttons, ARadioClickClearsTheRadioButtonsOfItsSetAndNoCheckBox)
{
    CButtonTestDlg dlg;
    std::vector<std::vector<int>> seen;
    WhileUp(dlg, [&](QWidget*) {
        // Set B gets a checked button first, so that the clicks in set A have something in the
        // other set to leave alone.
        Click(dlg, kRadioB2);
        Click(dlg, kCheckInA);
        Click(dlg, kRadioA1);
        seen.push_back(Checked(dlg));
        // The check box created between A2 and A3 does not end the set: RadioSet passes over it
        // and goes on until a control with WS_GROUP. So this click still reaches back and clears
        // A1.
        Click(dlg, kRadioA3);
        seen.push_back(Checked(dlg));
        // nextCheckState sets an automatic radio button to checked instead of toggling it, so the
        // state stays, yet the click still notifies: A3 stands twice in the list of clicks.
        Click(dlg, kRadioA3);
        seen.push_back(Checked(dlg));
        // setChecked emits no clicked signal, so B3 becomes checked beside B2 and leaves no entry
        // in m_clicked. The click on B1 then has two buttons to clear, one of them manual.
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
    EXPECT_EQ(dlg.m_clicked,
              std::vector<UINT>({kRadioB2, kCheckInA, kRadioA1, kRadioA3, kRadioA3, kRadioB1}));
}

TEST(Buttons, CheckBoxesToggleWhenAutomaticAndEveryClickNotifies)
{
    CButtonTestDlg dlg;
    std::vector<bool> automatic, manual;
    WhileUp(dlg, [&](QWidget*) {
        // Two rounds show both directions of the toggle: the automatic box goes to true and back
        // to false, while the manual one stays false each time.
        for (int i = 0; i < 2; ++i) {
            Click(dlg, kCheckInA);
            automatic.push_back(Button(dlg, kCheckInA)->isChecked());
            Click(dlg, kManualCheck);
            manual.push_back(Button(dlg, kManualCheck)->isChecked());
        }
        // The space key is a third toggle, from false to true, and must notify just as the mouse
        // does.
        Button(dlg, kCheckInA)->setFocus();
        QTest::keyClick(Button(dlg, kCheckInA), Qt::Key_Space);
        automatic.push_back(Button(dlg, kCheckInA)->isChecked());
        Click(dlg, kManualRadioB3);
        manual.push_back(Button(dlg, kManualRadioB3)->isChecked());
    });
    EXPECT_EQ(automatic, std::vector<bool>({true, false, true}));
    EXPECT_EQ(manual, std::vector<bool>({false, false, false}))
        << "manual kinds wait for the program";
    // Notification does not depend on a change of state: the manual buttons are listed although
    // their clicks changed nothing.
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
        // A1 has to be checked beforehand; otherwise checking A2 from the program could not show
        // that the rest of the set is left alone.
        Click(dlg, kRadioA1);
        // Forgets the click just made, so that the final check for an empty list concerns the
        // program's changes alone.
        dlg.m_clicked.clear();
        radio.SubclassWindow(dlg.GetDlgItem(kRadioA2)->m_hWnd);
        check.SubclassWindow(dlg.GetDlgItem(kCheckInA)->m_hWnd);
        radio.SetCheck(BST_CHECKED);
        check.SetCheck(BST_CHECKED);
        checked = Checked(dlg);
        read = {radio.GetCheck(), check.GetCheck()};
        check.SetCheck(BST_UNCHECKED);
        read.push_back(check.GetCheck());
    });
    // Two radio buttons of one set are checked together. Clearing the others happens in OnClicked,
    // which setChecked does not reach, and StateButton has turned off Qt's own exclusivity.
    EXPECT_EQ(checked, std::vector<int>({kRadioA1, kRadioA2, kCheckInA}));
    EXPECT_EQ(read, std::vector<int>({BST_CHECKED, BST_CHECKED, BST_UNCHECKED}));
    EXPECT_TRUE(dlg.m_clicked.empty());
}

TEST(Buttons, ArrowKeysGoRoundTheSetSelectingAndTabSkipsRadioButtonsWithoutATabStop)
{
    CButtonTestDlg dlg;
    std::vector<int> focused;
    std::vector<int> tabbed;
    WhileUp(dlg, [&](QWidget* dialog) {
        const auto focusId = [] { return WindowBridge::Of(QApplication::focusWidget())->id(); };
        Click(dlg, kRadioA1);
        // Set A holds A1, A2 and A3 at positions 0 to 2. Down and Right lead to 1 and 2, and the
        // next Down wraps to (2 + 1) % 3 = 0. Up steps back to (0 + 3 - 1) % 3 = 2, and Left to 1.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            focused.push_back(focusId());
        }
        // With B2 disabled, Down from B1 tries position 1, finds it unusable and takes position 2,
        // the manual radio button.
        Button(dlg, kRadioB2)->setEnabled(false);
        Click(dlg, kRadioB1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        focused.push_back(focusId());

        Button(dlg, IDOK)->setFocus();
        // The fourth Tab comes back to the OK button, which shows that the first three passed
        // every tab stop once.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            tabbed.push_back(focusId());
        }
        (void)dialog;
    });
    EXPECT_EQ(focused,
              std::vector<int>({kRadioA2, kRadioA3, kRadioA1, kRadioA3, kRadioA2, kManualRadioB3}))
        << "round the set, past the check box and the disabled radio button";
    // Each arrow key clicks the button it reaches, so it notifies once like a mouse click, also on
    // the manual B3.
    EXPECT_EQ(dlg.m_clicked, std::vector<UINT>({kRadioA1, kRadioA2, kRadioA3, kRadioA1, kRadioA3,
                                                kRadioA2, kRadioB1, kManualRadioB3}));
    EXPECT_EQ(tabbed, std::vector<int>({kCheckInA, kRadioB1, kManualCheck, IDOK}));
}

TEST(Buttons, AGroupBoxShowsItsTitleAndClicksGoThroughToWhatItFrames)
{
    CButtonTestDlg dlg;
    QString title;
    // Starts from a value other than the expected one, so the check at the end cannot pass unless
    // the policy was really read.
    Qt::FocusPolicy policy = Qt::StrongFocus;
    bool clickedThrough = false;
    WhileUp(dlg, [&](QWidget* dialog) {
        auto* box = qobject_cast<QGroupBox*>(WidgetOf(dlg.GetDlgItem(kGroupBox)->m_hWnd));
        // A failed ASSERT leaves only this lambda; the expectations after it still run.
        ASSERT_NE(box, nullptr);
        title = box->title();
        policy = box->focusPolicy();
        QAbstractButton* framed = Button(dlg, kRadioB2);
        const QPoint at = framed->geometry().center();
        // The point must lie within the frame, or the click would prove nothing about going
        // through it.
        ASSERT_TRUE(box->geometry().contains(at));
        // childAt passes over widgets that are transparent for mouse events. Without that
        // attribute on the group box it could return the box instead of the radio button, and the
        // click would end there.
        QWidget* target = dialog->childAt(at);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(dialog, at));
        clickedThrough = framed->isChecked();
    });
    EXPECT_EQ(title, "Frame");
    EXPECT_EQ(policy, Qt::NoFocus);
    EXPECT_TRUE(clickedThrough);
    EXPECT_EQ(dlg.m_clicked, std::vector<UINT>({kRadioB2}));
}
}  // namespace
