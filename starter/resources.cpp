// Starter's resources: those of every dialog program, with its name in them, and its main dialog.
#include "starter/resource.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set = DialogProgramResources(
        "Starter", {RGB(0x1F, 0x6F, 0xB5), RGB(0xFF, 0xFF, 0xFF), 'S'}, IDD_STARTER_DIALOG, 252, 89,
        {
            {kButtonClass, IDOK, "OK", 195, 7, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, IDCANCEL, "Cancel", 195, 25, 50, 16, WS_TABSTOP},
            {kEditClass, IDC_EDIT1, "", 7, 7, 128, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
            {kButtonClass, IDC_BUTTON1, "Button1", 7, 28, 64, 14, WS_TABSTOP},
        });
    return set;
}
