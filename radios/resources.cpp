// Radios' resources: its string, its icon, the About box and the main dialog.
#include "radios/resource.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set{
        {
            {IDS_ABOUTBOX, "&About Radios..."},
        },
        {
            {IDD_ABOUTBOX, AboutBoxTemplate("Radios")},
            {IDD_RADIOS_DIALOG,
             MainDialogTemplate(
                 "Radios", 128, 84,
                 {
                     {kButtonClass, IDOK, "OK", 71, 7, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
                     {kButtonClass, IDCANCEL, "Cancel", 71, 25, 50, 16, WS_TABSTOP},
                     {kButtonClass, IDC_RADIO1, "Radio1", 17, 7, 38, 10, BS_AUTORADIOBUTTON},
                     {kButtonClass, IDC_RADIO2, "Radio2", 17, 23, 38, 10, BS_AUTORADIOBUTTON},
                     {kButtonClass, IDC_RADIO3, "Radio3", 17, 39, 38, 10, BS_AUTORADIOBUTTON},
                     {kEditClass, IDC_EDIT1, "", 7, 52, 76, 14,
                      WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
                 })},
        },
        {
            {IDR_MAINFRAME, {RGB(0xC0, 0x6A, 0x00), RGB(0xFF, 0xFF, 0xFF), 'R'}},
        },
    };
    return set;
}
