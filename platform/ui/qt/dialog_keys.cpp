#include "platform/ui/qt/dialog_keys.h"

#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "platform/ui/qt/window_bridge.h"

namespace {
// The controls of the dialog, in creation order.
std::vector<WindowBridge*> ControlsOf(QWidget* dialog)
{
    std::vector<WindowBridge*> controls;
    for (QObject* child : dialog->children()) {
        WindowBridge* control = WindowBridge::Of(qobject_cast<QWidget*>(child));
        if (control && !control->IsTopLevel()) controls.push_back(control);
    }
    return controls;
}

bool CanTakeFocus(WindowBridge* control)
{
    return control->widget()->isEnabled() && control->widget()->isVisible() &&
           !(control->Send(WM_GETDLGCODE, 0, 0) & DLGC_STATIC);
}

// The first control from here, forward or back and round, that accepts; null when none but
// here itself does.
WindowBridge* NextOf(const std::vector<WindowBridge*>& controls, std::size_t here, bool forward,
                     const auto& accepts)
{
    const std::size_t count = controls.size();
    for (std::size_t step = 1; step <= count; ++step) {
        WindowBridge* next = controls[(here + (forward ? step : count - step)) % count];
        if (accepts(next)) return next;
    }
    return nullptr;
}

void MoveTab(const std::vector<WindowBridge*>& controls, std::size_t here, bool forward)
{
    WindowBridge* next = NextOf(controls, here, forward, [](WindowBridge* control) {
        return (control->style() & WS_TABSTOP) && CanTakeFocus(control);
    });
    if (next) next->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void MoveInGroup(const std::vector<WindowBridge*>& controls, std::size_t here, bool forward)
{
    std::size_t first = here;
    while (first > 0 && !(controls[first]->style() & WS_GROUP))
        --first;
    std::size_t end = here + 1;
    while (end < controls.size() && !(controls[end]->style() & WS_GROUP))
        ++end;
    const std::vector<WindowBridge*> group(controls.begin() + static_cast<std::ptrdiff_t>(first),
                                           controls.begin() + static_cast<std::ptrdiff_t>(end));
    WindowBridge* next = NextOf(group, here - first, forward, CanTakeFocus);
    if (!next) return;
    next->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if ((next->style() & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
        (next->Send(WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) {
        next->Send(BM_CLICK, 0, 0);
    }
}
}  // namespace

bool MoveDialogFocusByKey(QWidget* dialog, WindowBridge& control, const QKeyEvent& key)
{
    if (control.widget()->parentWidget() != dialog ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    const bool forward = key.key() == Qt::Key_Down || key.key() == Qt::Key_Right;
    const bool arrow = forward || key.key() == Qt::Key_Up || key.key() == Qt::Key_Left;
    if (!tab && !arrow) return false;
    const auto code = static_cast<UINT>(control.Send(WM_GETDLGCODE, 0, 0));
    if (code & DLGC_WANTALLKEYS) return false;
    if (tab && (code & DLGC_WANTTAB)) return false;
    if (arrow && (code & DLGC_WANTARROWS)) return false;

    const std::vector<WindowBridge*> controls = ControlsOf(dialog);
    std::size_t here = 0;
    while (here < controls.size() && controls[here] != &control)
        ++here;
    if (here == controls.size()) return false;
    if (tab) {
        MoveTab(controls, here, key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    } else {
        MoveInGroup(controls, here, forward);
    }
    return true;
}
