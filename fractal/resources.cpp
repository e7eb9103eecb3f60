// Fractal's resources: those of the frame programs, with a File menu of Save and Exit, its own
// keys, a tool bar of Cut, Copy, Paste and About, and no document.
#include "fractal/resource.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/virtual_keys.h"

namespace {
constexpr BYTE kKey = FVIRTKEY | FNOINVERT;

ResourceSet FractalResources()
{
    ResourceSet set = FrameResources("Fractal", {RGB(0x80, 0x00, 0x00), RGB(0xFF, 0xC0, 0x80), 'F'},
                                     {RGB(0x80, 0x80, 0x80), RGB(0xFF, 0xFF, 0xFF), 'F'});
    set.menus[IDR_MAINFRAME] = {
        MenuPopup("&File",
                  {
                      MenuItem("Save", ID_FILE_SAVE),
                      MenuItem("E&xit", ID_APP_EXIT),
                  }),
        EditMenu(),
        ViewMenu(),
        HelpMenu("Fractal"),
    };
    set.accelerators[IDR_MAINFRAME] = {
        {kKey | FCONTROL, 'C', ID_EDIT_COPY},
        {kKey | FCONTROL, 'V', ID_EDIT_PASTE},
        {kKey | FALT, VK_BACK, ID_EDIT_UNDO},
        {kKey | FSHIFT, VK_DELETE, ID_EDIT_CUT},
        {kKey, VK_F6, ID_NEXT_PANE},
        {kKey | FSHIFT, VK_F6, ID_PREV_PANE},
        {kKey | FCONTROL, VK_INSERT, ID_EDIT_COPY},
        {kKey | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
        {kKey | FCONTROL, 'X', ID_EDIT_CUT},
        {kKey | FCONTROL, 'Z', ID_EDIT_UNDO},
    };
    set.toolBars[IDR_MAINFRAME] = {
        16, 15, {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_APP_ABOUT}};
    set.bitmaps[IDR_MAINFRAME] = ToolBarBitmap({
        ToolBarPicture::Cut,
        ToolBarPicture::Copy,
        ToolBarPicture::Paste,
        ToolBarPicture::About,
    });
    // No document: neither the document commands' prompts nor the recent files, and no
    // document icon; the title string is the name alone.
    for (UINT id = ID_FILE_NEW; id <= ID_FILE_SAVE_AS; ++id)
        set.strings.erase(id);
    for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_LAST; ++id)
        set.strings.erase(id);
    set.strings[IDR_MAINFRAME] = "Fractal";
    set.icons.erase(IDR_DOCUMENTTYPE);
    return set;
}
}  // namespace

const ResourceSet& ProgramResources()
{
    static const ResourceSet set = FractalResources();
    return set;
}
