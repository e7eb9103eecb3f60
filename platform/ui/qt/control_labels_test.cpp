// The names that a screen reader hears for controls without a text of their own, read through
// Qt's accessibility interface: each is named by its static text, which points at it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include "platform/testing/modal.h"
#include "platform/testing/qstring_printing.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/testing/label_test_dialog.h"

using testing_support::WhenModal;

namespace {
QWidget* Control(CDialog& dlg, int id)
{
    return qt_bridge::WidgetOf(dlg.GetDlgItem(id)->m_hWnd);
}

struct Heard {
    QString name;
    QWidget* label = nullptr;  // the one the control's label relation points at
    bool operator==(const Heard&) const = default;
};

Heard HeardOf(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    Heard heard{face->text(QAccessible::Name)};
    for (const auto& [other, relation] : face->relations(QAccessible::Label))
        heard.label = qobject_cast<QWidget*>(other->object());
    return heard;
}

void PrintTo(const Heard& heard, std::ostream* out)
{
    *out << '"' << heard.name.toStdString() << "\" labelled by " << heard.label;
}

TEST(ControlLabels, AControlWithoutTextIsNamedByTheStaticTextThatLabelsIt)
{
    CDialog dlg(kLabelDialogId);
    std::vector<Heard> heard, expected;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        for (int id : {kLabelsNamedEdit, kLabelsSlider, kLabelsUnnamedEdit, kLabelsEarlyEdit,
                       kLabelsCombo})
            heard.push_back(HeardOf(Control(dlg, id)));
        // Qt gives an item view no relation to its label; the name is what it needs.
        heard.push_back({HeardOf(Control(dlg, kLabelsList)).name});
        expected = {{"Name:", Control(dlg, kLabelsName)},
                    {"Speed", Control(dlg, kLabelsSpeed)},
                    {"", nullptr},
                    {"Later:", Control(dlg, kLabelsLate)},
                    {"Colour & size:", Control(dlg, kLabelsColour)},
                    {"People"}};
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_EQ(heard, expected) << "a label's own ampersand is read as one";
}
}  // namespace
