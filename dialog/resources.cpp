// Dialog's resources: those of every document/view program, with its name in them, the File
// menu's "Show Dialogs" below "E&xit", and the template of the modal dialog.
#include "dialog/resource.h"

namespace {
DialogTemplate DlgTemplate()
{
    return ModalDialogTemplate(
        "Dialog", 186, 90,
        {
            {kButtonClass, IDOK, "OK", 129, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, IDCANCEL, "Cancel", 129, 24, 50, 14, WS_TABSTOP},
            {kEditClass, IDC_EDIT, "", 7, 7, 102, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
            {kButtonClass, IDC_PRINT_STRING, "Print String", 7, 31, 50, 14, WS_TABSTOP},
        });
}

ResourceSet DialogResources()
{
    ResourceSet set = FrameResources("Dialog", {RGB(0x00, 0x60, 0x60), RGB(0xFF, 0xFF, 0x80), 'D'},
                                     {RGB(0x40, 0x80, 0x80), RGB(0xFF, 0xFF, 0xFF), 'D'});
    std::vector<MenuTemplate>& fileMenu = set.menus.at(IDR_MAINFRAME).front().items;
    fileMenu.push_back(MenuItem("Show Dialogs", ID_FILE_SHOW_DIALOGS));
    set.dialogs[IDD_DLG] = DlgTemplate();
    return set;
}
}  // namespace

const ResourceSet& ProgramResources()
{
    static const ResourceSet set = DialogResources();
    return set;
}
