#pragma once
// The dialog's keyboard interface: Tab and Shift+Tab move the focus through the tab stops,
// the arrow keys through the group of the control that has it, both in creation order and
// round at the ends. A group runs from a control with WS_GROUP to the next one; without any,
// the whole dialog is one group. An automatic radio button that the arrows reach is clicked,
// so it is checked and its parent hears BN_CLICKED. Internal to the class library.
class QKeyEvent;
class QWidget;
class WindowBridge;

// A key pressed in control, a control of dialog: true when it moved the focus, and the
// control gets the key no more. A control keeps the keys it asks for with WM_GETDLGCODE.
bool MoveDialogFocusByKey(QWidget* dialog, WindowBridge& control, const QKeyEvent& key);
