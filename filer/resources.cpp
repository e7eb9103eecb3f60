// Filer's resources: those of every dialog program, with its name in them, and its main dialog.
#include "filer/resource.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set = DialogProgramResources(
        "filer", {RGB(0xB0, 0x30, 0x30), RGB(0xFF, 0xFF, 0xFF), 'F'}, IDD_FILER_DIALOG, 320, 200,
        {
            {kButtonClass, IDOK, "OK", 263, 7, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, IDCANCEL, "Cancel", 263, 25, 50, 16, WS_TABSTOP},
            {kEditClass, IDC_EDIT_WRITE, "", 18, 17, 110, 14,
             WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
            {kEditClass, IDC_EDIT_READ, "", 20, 47, 112, 14,
             WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
            {kButtonClass, IDC_READ_WRITE, "Read and Write", 53, 86, 68, 14, WS_TABSTOP},
        });
    return set;
}
