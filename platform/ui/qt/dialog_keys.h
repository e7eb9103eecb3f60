#pragma once
// The dialog's keyboard interface: Tab and Shift+Tab move the focus through the tab stops,
// the arrow keys through the group of the control that has it, both in creation order and
// round at the ends. A group runs from a control with WS_GROUP to the next one; without any,
// the whole dialog is one group. An automatic radio button that the arrows reach is clicked,
// so it is checked and its parent hears BN_CLICKED. Alt with a character is a mnemonic: it
// goes to the control whose text underlines that character. Internal to the class library.
#include <QString>

class QKeyEvent;
class QWidget;
class WindowBridge;

// The character that an '&' marks in a control's text ("&&" is an ampersand), or a null one.
QChar MnemonicOf(const QString& text);
// The text as a control shows it: the marks dropped, "&&" shown as one ampersand.
QString WithoutMnemonicMarks(const QString& text);

// A key pressed in control, a control of dialog: true when it moved the focus, and the
// control gets the key no more. A control keeps the keys it asks for with WM_GETDLGCODE.
bool MoveDialogFocusByKey(QWidget* dialog, WindowBridge& control, const QKeyEvent& key);

// Alt with a character, pressed in control, a control of dialog: the control whose text marks
// that character with '&' is reached (a button is focused and clicked, a label or group box
// sends the focus to the next tab stop after it); where several share it, the focus moves to
// the next of them only. True for every such key, with or without a mnemonic, so that none is
// ever typed into a control; false for the keys of the control that asks for all of them.
bool PressDialogMnemonic(QWidget* dialog, WindowBridge& control, const QKeyEvent& key);
