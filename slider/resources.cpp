// Slider's resources: those of every dialog program, with its name in them, and its main dialog.
#include "platform/ui/slider_ctrl.h"
#include "slider/resource.h"

// IDC_EDIT1 and IDC_SLIDER1 are the numbers CSliderDlg binds its members to, so the controls and
// the bindings have to change together. Both labels share IDC_STATIC and cannot be told apart by
// number.
const ResourceSet& ProgramResources()
{
    // Built at the first call, so it is ready whenever start-up code asks for it.
    static const ResourceSet set = DialogProgramResources(
        "Slider", {RGB(0xD8, 0x6A, 0x1A), RGB(0xFF, 0xFF, 0xFF), 'S'}, IDD_SLIDER_DIALOG, 185, 73,
        {
            {kButtonClass, IDOK, "OK", 128, 7, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, IDCANCEL, "Cancel", 128, 25, 50, 16, WS_TABSTOP},
            {kEditClass, IDC_EDIT1, "", 7, 16, 101, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
            {kStaticClass, IDC_STATIC, "Координата бегунка:"_cp1251, 7, 7, 74, 8,
             SS_LEFT | WS_GROUP},
            {kStaticClass, IDC_STATIC, "Движение"_cp1251, 7, 33, 36, 8, SS_LEFT | WS_GROUP},
            {kTrackBarClass, IDC_SLIDER1, "", 7, 43, 100, 15,
             WS_TABSTOP | TBS_HORZ | TBS_BOTH | TBS_NOTICKS},
        });
    return set;
}
