// Lists' resources: those of every dialog program, with its name in them, and its main dialog.
#include "lists/resource.h"
#include "platform/ui/list_box.h"

const ResourceSet& ProgramResources()
{
    // Built on the first call, so the set is ready whichever source file's globals are constructed
    // first. LBS_NOTIFY makes the list box report LBN_DBLCLK, which the dialog's message map waits
    // for; without it a double click would copy nothing. LBS_SORT places names by sorting, not by
    // the order of AddString.
    static const ResourceSet set = DialogProgramResources(
        "Lists", {RGB(0x2E, 0x7D, 0x32), RGB(0xFF, 0xFF, 0xFF), 'L'}, IDD_LISTS_DIALOG, 183, 94,
        {
            {kButtonClass, IDOK, "OK", 126, 7, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, IDCANCEL, "Cancel", 126, 25, 50, 16, WS_TABSTOP},
            {kListBoxClass, IDC_LIST1, "", 7, 17, 108, 40,
             WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT},
            {kEditClass, IDC_EDIT1, "", 53, 63, 109, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
            {kStaticClass, IDC_STATIC, "Дважды щёлкните по строке"_cp1251, 7, 7, 101, 8,
             SS_LEFT | WS_GROUP},
            {kStaticClass, IDC_STATIC, "Вы выбрали:"_cp1251, 7, 65, 44, 8, SS_LEFT | WS_GROUP},
        });
    return set;
}
