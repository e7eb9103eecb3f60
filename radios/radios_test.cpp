// Radios driven on real widgets: each radio button names itself in the edit box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "platform/core/code_page.h"
#include "radios/radios.h"
#include "radios/radiosdlg.h"
#include "radios/resource.h"
#include "shell/dialog_program_checks.h"

using dialog_program_checks::ControlOf;
using dialog_program_checks::TextOf;
using testing_support::WhenModal;

namespace {
constexpr int kRadios[] = {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3};

// Which radio buttons are selected and what the edit box shows, after one step.
struct Seen {
    std::vector<bool> selected;
    CString text;
};

Seen Look(CRadiosDlg& dlg)
{
    Seen seen;
    for (int id : kRadios)
        seen.selected.push_back(ControlOf<QAbstractButton>(dlg, id)->isChecked());
    seen.text = TextOf(dlg, IDC_EDIT1);
    return seen;
}

void Click(CRadiosDlg& dlg, int id)
{
    QTest::mouseClick(ControlOf<QAbstractButton>(dlg, id), Qt::LeftButton);
}

TEST(Radios, EachRadioButtonSelectsItselfAloneAndNamesItselfWithTwoSpaces)
{
    CRadiosDlg dlg;
    std::vector<Seen> seen;
    WhenModal([&](QWidget* dialog) {
        seen.push_back(Look(dlg));
        for (int id : {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3}) {
            Click(dlg, id);
            seen.push_back(Look(dlg));
        }
        dialog->close();
    });
    dlg.DoModal();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].selected, std::vector<bool>({false, false, false}));
    EXPECT_EQ(seen[0].text, "");
    const CString texts[] = {"Выбран  1 переключатель"_cp1251, "Выбран  2 переключатель"_cp1251,
                             "Выбран  3 переключатель"_cp1251};
    for (std::size_t i = 0; i < 3; ++i) {
        std::vector<bool> only(3, false);
        only[i] = true;
        EXPECT_EQ(seen[i + 1].selected, only) << "after Radio" << i + 1;
        EXPECT_EQ(seen[i + 1].text, texts[i]);
        EXPECT_EQ(seen[i + 1].text.GetLength(), 23);
    }
}

TEST(Radios, ClickingTheSelectedButtonAgainReplacesTypedText)
{
    CRadiosDlg dlg;
    QString shown;
    Seen after;
    WhenModal([&](QWidget* dialog) {
        Click(dlg, IDC_RADIO2);
        auto* edit = ControlOf<QLineEdit>(dlg, IDC_EDIT1);
        QTest::keyClicks(edit, " typed");
        Click(dlg, IDC_RADIO2);
        after = Look(dlg);
        shown = edit->text();
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_EQ(after.selected, std::vector<bool>({false, true, false}));
    EXPECT_EQ(shown, QString::fromUtf8("Выбран  2 переключатель")) << "nothing is appended";
}

TEST(Radios, ArrowKeysMoveTheSelectionAndWriteItsText)
{
    CRadiosDlg dlg;
    std::vector<Seen> seen;
    WhenModal([&](QWidget* dialog) {
        Click(dlg, IDC_RADIO3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        seen.push_back(Look(dlg));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        seen.push_back(Look(dlg));
        dialog->close();
    });
    dlg.DoModal();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].selected, std::vector<bool>({true, false, false})) << "round the set";
    EXPECT_EQ(seen[0].text, CString("Выбран  1 переключатель"_cp1251));
    EXPECT_EQ(seen[1].selected, std::vector<bool>({false, false, true}));
    EXPECT_EQ(seen[1].text, CString("Выбран  3 переключатель"_cp1251));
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
    dialog_program_checks::ExpectStartUpIgnoresTheCommandLine<CRadiosDlg>(theApp, "Radios");
}
}  // namespace
