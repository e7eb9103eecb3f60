/*
 * Builds the complete resource set of a frame program from its name and two icons. FrameResources
 * fills one ResourceSet, taking the strings from FrameStrings and the shared pop-ups from the menu
 * functions, and returns it by value, so a caller can change its copy. Menu, accelerators, tool
 * bar and bitmap share the id IDR_MAINFRAME and refer to the same command ids, which also select
 * the prompts in the string table.
 */
#include "shell/frame_resources.h"

#include <string>

#include "platform/ui/command_ids.h"
#include "platform/ui/control_bar.h"
#include "platform/ui/menu.h"
#include "platform/ui/virtual_keys.h"

namespace {
// FVIRTKEY makes the table match key codes instead of characters, so a letter key works whether or
// not Caps Lock is on.
constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr BYTE kShift = FVIRTKEY | FSHIFT;
constexpr BYTE kAlt = FVIRTKEY | FALT;

// In a command's string the text before the line break is the status bar prompt and the text after
// it is the tool tip. Literals last as long as the program, while the strings joined from name are
// temporaries and therefore go through KeptString.
string_resources::Table FrameStrings(const std::string& name)
{
    string_resources::Table strings{
        {IDP_OLE_INIT_FAILED,
         "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
        {IDR_MAINFRAME,
         KeptString(name + "\n\n" + name + "\n\n\n" + name + ".Document\n" + name + ".Document")},
        {IDS_APP_TITLE, KeptString(name)},
        {IDS_IDLEMESSAGE, "Ready"},
        {ID_FILE_NEW, "Create a new document\nNew"},
        {ID_FILE_OPEN, "Open an existing document\nOpen"},
        {ID_FILE_CLOSE, "Close the active document\nClose"},
        {ID_FILE_SAVE, "Save the active document\nSave"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
        {ID_FILE_PAGE_SETUP, "Change the printing options\nPage Setup"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_FILE_PRINT, "Print the active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
        {ID_EDIT_CLEAR, "Erase the selection\nErase"},
        {ID_EDIT_CLEAR_ALL, "Erase everything\nErase All"},
        {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
        {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
        {ID_EDIT_FIND, "Find the specified text\nFind"},
        {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
        {ID_EDIT_REPEAT, "Repeat the last action\nRepeat"},
        {ID_EDIT_REPLACE, "Replace specific text with different text\nReplace"},
        {ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All"},
        {ID_EDIT_UNDO, "Undo the last action\nUndo"},
        {ID_EDIT_REDO, "Redo the previously undone action\nRedo"},
        {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
        {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_INDICATOR_EXT, "EXT"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_INDICATOR_OVR, "OVR"},
        {ID_INDICATOR_REC, "REC"},
        {IDS_PREVIEW_CLOSE, "Close print preview mode\nCancel Preview"},
        // The prompts of the system menu's items: 61184 + (system command - 0xF000) / 16.
        {IDS_SYSCOMMAND_FIRST + 0x0, "Change the window size"},
        {IDS_SYSCOMMAND_FIRST + 0x1, "Change the window position"},
        {IDS_SYSCOMMAND_FIRST + 0x2, "Reduce the window to an icon"},
        {IDS_SYSCOMMAND_FIRST + 0x3, "Enlarge the window to full size"},
        {IDS_SYSCOMMAND_FIRST + 0x4, "Switch to the next document window"},
        {IDS_SYSCOMMAND_FIRST + 0x5, "Switch to the previous document window"},
        {IDS_SYSCOMMAND_FIRST + 0x6, "Close the active window and prompts to save the documents"},
        {IDS_SYSCOMMAND_FIRST + 0x12, "Restore the window to normal size"},
        {IDS_SYSCOMMAND_FIRST + 0x13, "Activate Task List"},
    };
    // The range includes both ends, and every recent-file command gets the same prompt.
    for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_LAST; ++id)
        strings[id] = "Open this document";
    return strings;
}
}  // namespace

// The text after the tab is only what the menu displays. The key itself works through the
// accelerator table in FrameResources, so the two must be changed together.
MenuTemplate EditMenu()
{
    return MenuPopup("&Edit", {
                                  MenuItem("&Undo\tCtrl+Z", ID_EDIT_UNDO),
                                  MenuSeparator(),
                                  MenuItem("Cu&t\tCtrl+X", ID_EDIT_CUT),
                                  MenuItem("&Copy\tCtrl+C", ID_EDIT_COPY),
                                  MenuItem("&Paste\tCtrl+V", ID_EDIT_PASTE),
                              });
}

MenuTemplate ViewMenu()
{
    return MenuPopup("&View", {
                                  MenuItem("&Toolbar", ID_VIEW_TOOLBAR),
                                  MenuItem("&Status Bar", ID_VIEW_STATUS_BAR),
                              });
}

// For the name Serializer the item reads About Serializer..., with A as its mnemonic.
MenuTemplate HelpMenu(const char* name)
{
    return MenuPopup("&Help", {MenuItem("&About " + CString(name) + "...", ID_APP_ABOUT)});
}

// The name must not be null, since a std::string is made from it. It ends up in the strings, the
// About box and the Help menu.
ResourceSet FrameResources(const char* name, IconTemplate programIcon, IconTemplate documentIcon)
{
    ResourceSet set;
    set.strings = FrameStrings(name);
    set.dialogs[IDD_ABOUTBOX] = AboutBoxTemplate(name);
    set.icons[IDR_MAINFRAME] = programIcon;
    set.icons[IDR_DOCUMENTTYPE] = documentIcon;
    // The order of the pop-ups is their order on the menu bar. Recent File carries the first id of
    // the recent-file range and starts greyed, as there is no file behind it yet.
    set.menus[IDR_MAINFRAME] = {
        MenuPopup("&File",
                  {
                      MenuItem("&New\tCtrl+N", ID_FILE_NEW),
                      MenuItem("&Open...\tCtrl+O", ID_FILE_OPEN),
                      MenuItem("&Save\tCtrl+S", ID_FILE_SAVE),
                      MenuItem("Save &As...", ID_FILE_SAVE_AS),
                      MenuSeparator(),
                      MenuItem("&Print...\tCtrl+P", ID_FILE_PRINT),
                      MenuItem("Print Pre&view", ID_FILE_PRINT_PREVIEW),
                      MenuItem("P&rint Setup...", ID_FILE_PRINT_SETUP),
                      MenuSeparator(),
                      MenuItem("Recent File", ID_FILE_MRU_FILE1, MF_GRAYED),
                      MenuSeparator(),
                      MenuItem("E&xit", ID_APP_EXIT),
                  }),
        EditMenu(),
        ViewMenu(),
        HelpMenu(name),
    };
    // A command may have several keys: Undo answers to Ctrl+Z and Alt+Backspace, Cut to Ctrl+X and
    // Shift+Delete. F6 needs no modifier, and with Shift it goes to the previous pane instead of
    // the next. The pane commands have no menu item here, so these keys are their only entry in
    // this set.
    set.accelerators[IDR_MAINFRAME] = {
        {kCtrl, 'N', ID_FILE_NEW},        {kCtrl, 'O', ID_FILE_OPEN},
        {kCtrl, 'S', ID_FILE_SAVE},       {kCtrl, 'P', ID_FILE_PRINT},
        {kCtrl, 'Z', ID_EDIT_UNDO},       {kCtrl, 'X', ID_EDIT_CUT},
        {kCtrl, 'C', ID_EDIT_COPY},       {kCtrl, 'V', ID_EDIT_PASTE},
        {kAlt, VK_BACK, ID_EDIT_UNDO},    {kShift, VK_DELETE, ID_EDIT_CUT},
        {kCtrl, VK_INSERT, ID_EDIT_COPY}, {kShift, VK_INSERT, ID_EDIT_PASTE},
        {FVIRTKEY, VK_F6, ID_NEXT_PANE},  {kShift, VK_F6, ID_PREV_PANE},
    };
    // Each button is 16 pixels wide and 15 high. Separators stand in the list but have no picture
    // in the bitmap.
    set.toolBars[IDR_MAINFRAME] = {
        16,
        15,
        {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY,
         ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT}};
    // The pictures must follow the order of the buttons with the separators left out. Cut is the
    // fifth entry of the button list but the fourth picture, so it begins at pixel 3 * 16 = 48. A
    // picture added or moved here without its button would shift the images of the buttons after
    // it.
    set.bitmaps[IDR_MAINFRAME] = ToolBarBitmap({
        ToolBarPicture::New,
        ToolBarPicture::Open,
        ToolBarPicture::Save,
        ToolBarPicture::Cut,
        ToolBarPicture::Copy,
        ToolBarPicture::Paste,
        ToolBarPicture::Print,
        ToolBarPicture::About,
    });
    return set;
}
