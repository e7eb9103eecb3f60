// Maps' resources: those of every dialog program, with its name in them, and its main dialog.
#include "maps/resource.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set = DialogProgramResources(
        "Maps", {RGB(0x7B, 0x3F, 0xA0), RGB(0xFF, 0xFF, 0xFF), 'M'}, IDD_MAPS_DIALOG, 126, 98,
        {
            {kButtonClass, IDOK, "OK", 69, 7, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, IDCANCEL, "Cancel", 69, 25, 50, 16, WS_TABSTOP},
            {kButtonClass, IDC_FLAG1, "Flag 1", 18, 7, 35, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {kButtonClass, IDC_FLAG2, "Flag 2", 18, 22, 35, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {kButtonClass, IDC_FLAG3, "Flag 3", 18, 39, 35, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {kEditClass, IDC_EDIT1, "", 7, 58, 72, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        });
    return set;
}
