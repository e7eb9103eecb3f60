// Combos' resources: those of every dialog program, with its name in them, and its main dialog.
#include "combos/resource.h"
#include "platform/ui/combo_box.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set = DialogProgramResources(
        "Combos", {RGB(0x6A, 0x1B, 0x9A), RGB(0xFF, 0xFF, 0xFF), 'C'}, IDD_COMBOS_DIALOG, 235, 49,
        {
            {kButtonClass, IDOK, "OK", 117, 26, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, IDCANCEL, "Cancel", 178, 26, 50, 16, WS_TABSTOP},
            {kComboBoxClass, IDC_COMBO1, "", 7, 7, 100, 30,
             CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP | CBS_SORT},
            {kEditClass, IDC_EDIT1, "", 129, 7, 99, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        });
    return set;
}
