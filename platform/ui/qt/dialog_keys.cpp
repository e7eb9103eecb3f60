/*
 * Moves keyboard focus among the direct child controls of a dialog and presses buttons by their
 * Alt mnemonics, following the dialog-key conventions of Windows. Both entry points receive the
 * control that got the key, ask it through WM_GETDLGCODE whether it keeps such keys for itself,
 * and return false when the key is not theirs to handle. Otherwise they build a new list of
 * controls, find the control's place in it, and search circularly from there. Nothing is kept
 * between keys, so styles, texts and enabled states are read as they are at that moment.
 */
#include "platform/ui/qt/dialog_keys.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <strings.h>
#include <vector>

#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/resources.h"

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

// Yields controls.size() when the control is not in the list; callers holding an outside control
// must test for that before using the index.
std::size_t IndexOf(const std::vector<WindowBridge*>& controls, const WindowBridge& control)
{
    return static_cast<std::size_t>(std::find(controls.begin(), controls.end(), &control) -
                                    controls.begin());
}

bool IsUsable(const WindowBridge* control)
{
    return control->widget()->isEnabled() && control->widget()->isVisible();
}

bool CanTakeFocus(WindowBridge* control)
{
    // Labels answer DLGC_STATIC, so neither Tab nor an arrow key stops on them.
    return IsUsable(control) && !(control->Send(WM_GETDLGCODE, 0, 0) & DLGC_STATIC);
}

// The mnemonic of a control whose text is a label: a button's, a group box's, a static text's
// unless it shows its ampersands. An edit box's or a list's text is content, never a label.
QChar MnemonicOfControl(WindowBridge* control)
{
    if (!(control->Send(WM_GETDLGCODE, 0, 0) & (DLGC_BUTTON | DLGC_STATIC))) return {};
    if (strcasecmp(control->className().c_str(), kStaticClass) == 0 &&
        (control->style() & SS_NOPREFIX)) {
        // The null QChar means no mnemonic. It can't match a typed key, since PressDialogMnemonic
        // turns away characters below 0x20.
        return {};
    }
    return MnemonicOf(control->Text());
}

// The first control from here, forward or back and round, that accepts; null when none but
// here itself does.
WindowBridge* NextOf(const std::vector<WindowBridge*>& controls, std::size_t here, bool forward,
                     const auto& accepts)
{
    const std::size_t count = controls.size();
    for (std::size_t step = 1; step <= count; ++step) {
        // Adding count - step goes back without an unsigned index falling below zero: with 4
        // controls and here = 1, the order is 0, 3, 2, 1. The last step reaches here itself, so a
        // control that alone accepts is returned.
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
    // A group runs from a control with WS_GROUP up to, but not including, the next one. With
    // WS_GROUP on controls 0, 3 and 6 and here = 4, first becomes 3 and end 6, so the arrows go
    // round 3, 4 and 5.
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
    // The low style bits mean different things in different control classes, so the dialog code
    // must confirm a radio button before the click that selects it.
    if ((next->style() & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
        (next->Send(WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) {
        next->Send(BM_CLICK, 0, 0);
    }
}
}  // namespace

QChar MnemonicOf(const QString& text)
{
    // A doubled ampersand is a literal one and is skipped as a pair: "A&&&B" gives B. An ampersand
    // at the very end marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1];
        ++i;
    }
    return {};
}

QString WithoutMnemonicMarks(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a mark is copied unexamined, so "A&&&B" becomes "A&B", while a lone
        // ampersand at the end stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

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
    const std::size_t here = IndexOf(controls, control);
    if (here == controls.size()) return false;
    if (tab) {
        MoveTab(controls, here, key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    } else {
        MoveInGroup(controls, here, forward);
    }
    // The key counts as handled even when no control could take the focus.
    return true;
}

bool PressDialogMnemonic(QWidget* dialog, WindowBridge& control, const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (control.widget()->parentWidget() != dialog || !(modifiers & Qt::AltModifier) ||
        (modifiers & (Qt::ControlModifier | Qt::MetaModifier))) {
        return false;
    }
    // Alt with Backspace, Enter or Esc is no mnemonic.
    const QString typed = key.text();
    if (typed.isEmpty() || typed[0].unicode() < 0x20 || typed[0].unicode() == 0x7F) return false;
    if (control.Send(WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS) return false;

    const std::vector<WindowBridge*> controls = ControlsOf(dialog);
    const std::size_t here = IndexOf(controls, control);
    if (here == controls.size()) return false;
    const QChar wanted = typed[0].toCaseFolded();
    const auto marked = [wanted](WindowBridge* other) {
        return IsUsable(other) && MnemonicOfControl(other).toCaseFolded() == wanted;
    };
    // The search starts after the focused control, so that a shared mnemonic goes round.
    WindowBridge* found = NextOf(controls, here, true, marked);
    // An Alt character that no control bears is still consumed.
    if (!found) return true;
    if (found->Send(WM_GETDLGCODE, 0, 0) & DLGC_STATIC) {
        // A label passes the focus to the next tab stop after it, so a label must be created just
        // before the field it names.
        MoveTab(controls, IndexOf(controls, *found), true);
        return true;
    }
    found->widget()->setFocus(Qt::ShortcutFocusReason);
    // Only an unshared mnemonic clicks; when several usable controls bear it, each press just
    // moves the focus to the next.
    if (std::count_if(controls.begin(), controls.end(), marked) == 1) found->Send(BM_CLICK, 0, 0);
    return true;
}
