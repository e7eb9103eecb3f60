// Choice's resources: those of every dialog program, with its name in them, and its main dialog.
#include "choice/resource.h"

// The set is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const ResourceSet& ProgramResources()
{
    // The order of the controls is also the order in which Tab and the arrow keys visit them, so
    // moving a line changes the keyboard path. The numbers are left, top, width and height: the
    // "Subj" frame starts at 9 and is 66 high, ending at 75, just below its last check box, which
    // ends at 60 + 10 = 70.
    static const ResourceSet set = DialogProgramResources(
        "Choice", {RGB(0x2E, 0x8B, 0x57), RGB(0xFF, 0xFF, 0xFF), 'C'}, IDD_CHOICE_DIALOG, 194, 115,
        {
            {kButtonClass, IDOK, "OK", 137, 7, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, IDCANCEL, "Cancel", 137, 25, 50, 16, WS_TABSTOP},
            {kButtonClass, IDC_STATIC, "Class", 7, 7, 53, 60, BS_GROUPBOX},
            {kButtonClass, IDC_CLASS_MATH, "Math", 17, 17, 32, 10, BS_AUTORADIOBUTTON},
            {kButtonClass, IDC_CLASS_GUM, "Gum", 17, 28, 30, 10, BS_AUTORADIOBUTTON},
            {kButtonClass, IDC_CLASS_INF, "Inf", 17, 39, 25, 10, BS_AUTORADIOBUTTON},
            {kButtonClass, IDC_CLASS_BIO, "Bio", 17, 50, 25, 10, BS_AUTORADIOBUTTON},
            {kButtonClass, IDC_SUBJ_MATH, "Math", 79, 22, 32, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {kButtonClass, IDC_SUBJ_HIS, "His", 79, 34, 25, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {kButtonClass, IDC_SUBJ_PHYS, "Phys", 79, 47, 31, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {kButtonClass, IDC_SUBJ_BIO, "Bio", 79, 60, 25, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {kButtonClass, IDC_STATIC, "Subj", 71, 9, 48, 66, BS_GROUPBOX},
            {kEditClass, IDC_SCORE, "", 7, 82, 94, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        });
    return set;
}
