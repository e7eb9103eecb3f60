// A control without a text of its own is named by the static text that labels it: the one made
// just before it, as the desktop names such controls; failing that, in a template whose labels
// were made after their controls, the static text that stands right above it or on its left,
// less than a line of that text away. Qt reads the name from the label whose buddy the control
// is, and reports the label's relation to it.
#include "platform/ui/qt/control_labels.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/resources.h"

namespace {
bool HasNoTextOfItsOwn(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QAbstractItemView*>(control) ||
           qobject_cast<const QAbstractSlider*>(control);
}

QLabel* TextLabel(WindowBridge* control)
{
    auto* label = qobject_cast<QLabel*>(control->widget());
    if (!label || (control->style() & SS_TYPEMASK) == SS_ICON) return nullptr;
    return label->text().isEmpty() ? nullptr : label;
}

// How far the label is from the control when it stands right above it or on its left.
std::optional<int> Distance(const QLabel* label, const QWidget* control)
{
    const QRect l = label->geometry();
    const QRect c = control->geometry();
    const int line = l.height();
    const bool overlapsAcross = l.left() < c.right() && l.right() > c.left();
    const bool overlapsDown = l.top() < c.bottom() && l.bottom() > c.top();
    if (overlapsAcross && l.bottom() < c.top() && c.top() - l.bottom() <= line)
        return c.top() - l.bottom();
    if (overlapsDown && l.right() < c.left() && c.left() - l.right() <= line)
        return c.left() - l.right();
    return std::nullopt;
}

void SetBuddy(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    // The label now reads ampersands as mnemonic marks: its text is shown again, doubled.
    if (WindowBridge* bridge = WindowBridge::Of(label)) bridge->SetText(bridge->Text());
}
}  // namespace

void LabelControlsByTheirStatics(QWidget* dialog)
{
    std::vector<WindowBridge*> controls;
    for (QObject* child : dialog->children()) {
        WindowBridge* control = WindowBridge::Of(qobject_cast<QWidget*>(child));
        if (control && !control->IsTopLevel()) controls.push_back(control);
    }
    std::vector<QLabel*> labels;
    for (WindowBridge* control : controls) {
        if (QLabel* label = TextLabel(control)) labels.push_back(label);
    }
    std::vector<QLabel*> taken;
    std::vector<QWidget*> unlabelled;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i]->widget();
        if (!HasNoTextOfItsOwn(control)) continue;
        if (QLabel* before = i > 0 ? TextLabel(controls[i - 1]) : nullptr) {
            SetBuddy(before, control);
            taken.push_back(before);
        } else {
            unlabelled.push_back(control);
        }
    }
    for (QWidget* control : unlabelled) {
        QLabel* nearest = nullptr;
        int nearestDistance = 0;
        for (QLabel* label : labels) {
            if (std::find(taken.begin(), taken.end(), label) != taken.end()) continue;
            const std::optional<int> distance = Distance(label, control);
            if (distance && (!nearest || *distance < nearestDistance)) {
                nearest = label;
                nearestDistance = *distance;
            }
        }
        if (nearest) {
            SetBuddy(nearest, control);
            taken.push_back(nearest);
        }
    }
}
