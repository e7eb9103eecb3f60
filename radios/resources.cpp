// Radios' resources: those of every dialog program, with its name in them, and its main dialog.
#include "radios/resource.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set = DialogProgramResources(
        "Radios", {RGB(0xC0, 0x6A, 0x00), RGB(0xFF, 0xFF, 0xFF), 'R'}, IDD_RADIOS_DIALOG, 128, 84,
        {
            {kButtonClass, IDOK, "OK", 71, 7, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, IDCANCEL, "Cancel", 71, 25, 50, 16, WS_TABSTOP},
            {kButtonClass, IDC_RADIO1, "Radio1", 17, 7, 38, 10, BS_AUTORADIOBUTTON},
            {kButtonClass, IDC_RADIO2, "Radio2", 17, 23, 38, 10, BS_AUTORADIOBUTTON},
            {kButtonClass, IDC_RADIO3, "Radio3", 17, 39, 38, 10, BS_AUTORADIOBUTTON},
            {kEditClass, IDC_EDIT1, "", 7, 52, 76, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        });
    return set;
}
