#pragma once
// The names that a screen reader gives a dialog's controls that have no text of their own.
class QWidget;

// Ties each edit box, combo box, list box and track bar of the dialog to the static text that
// labels it, once the dialog's controls are made: the label names the control and points at it.
void LabelControlsByTheirStatics(QWidget* dialog);
