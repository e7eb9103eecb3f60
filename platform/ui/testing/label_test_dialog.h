#pragma once
// A dialog of controls without a text of their own for the class library's tests of the names
// that a screen reader hears: each labelled by the static text made just before it, one whose
// label was made after it and stands above it, and one with no static text near it.
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/slider_ctrl.h"

inline constexpr UINT kLabelDialogId = 17;
inline constexpr int kLabelsName = 1300;  // "&Name:", before the edit box
inline constexpr int kLabelsNamedEdit = 1301;
inline constexpr int kLabelsSpeed = 1302;
inline constexpr int kLabelsSlider = 1303;
inline constexpr int kLabelsColour = 1304;  // "Co&lour && size:", before the combo box
inline constexpr int kLabelsCombo = 1305;
inline constexpr int kLabelsButton = 1306;
inline constexpr int kLabelsUnnamedEdit = 1307;  // after the button, no static text near it
inline constexpr int kLabelsEarlyEdit = 1308;    // made before its label, which stands above it
inline constexpr int kLabelsLate = 1309;
inline constexpr int kLabelsPeople = 1310;  // "People", before the list box
inline constexpr int kLabelsList = 1311;

inline DialogTemplate LabelTestTemplate()
{
    return ModalDialogTemplate(
        "Labels", 220, 130,
        {
            {kStaticClass, kLabelsName, "&Name:", 7, 9, 40, 8, SS_LEFT},
            {kEditClass, kLabelsNamedEdit, "", 50, 7, 60, 14, WS_BORDER | WS_TABSTOP},
            {kStaticClass, kLabelsSpeed, "Speed", 7, 27, 40, 8, SS_LEFT},
            {kTrackBarClass, kLabelsSlider, "", 50, 25, 60, 15, WS_TABSTOP | TBS_HORZ},
            {kStaticClass, kLabelsColour, "Co&lour && size:", 7, 47, 60, 8, SS_LEFT},
            {kComboBoxClass, kLabelsCombo, "", 70, 45, 60, 40, CBS_DROPDOWNLIST | WS_TABSTOP},
            {kButtonClass, kLabelsButton, "&Press", 150, 7, 50, 14, WS_TABSTOP},
            {kEditClass, kLabelsUnnamedEdit, "", 150, 30, 60, 14, WS_BORDER | WS_TABSTOP},
            {kEditClass, kLabelsEarlyEdit, "", 7, 100, 100, 14, WS_BORDER | WS_TABSTOP},
            {kStaticClass, kLabelsLate, "Later:", 7, 91, 40, 8, SS_LEFT},
            {kStaticClass, kLabelsPeople, "People", 7, 60, 40, 8, SS_LEFT},
            {kListBoxClass, kLabelsList, "", 50, 60, 60, 28, WS_BORDER | WS_TABSTOP},
            {kButtonClass, IDOK, "OK", 150, 100, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        });
}
