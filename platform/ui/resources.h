#pragma once
// A program's resources as plain data: its string table, dialog templates and icons (and, for
// the frame programs, menus, accelerators, tool bars and their bitmaps). Each program registers
// its set with the class library, which reads its resources from there, as from the resource
// section of the program's file.
#include <map>
#include <string>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/string_resources.h"
#include "platform/core/types.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"

// Names of the window classes that dialog templates use for their controls.
inline constexpr const char* kButtonClass = "Button";
inline constexpr const char* kEditClass = "Edit";
inline constexpr const char* kStaticClass = "Static";

// One control of a dialog template; position and size in dialog units.
struct DialogItemTemplate {
    const char* windowClass;
    int id;
    CString text;  // code page 1251; for a static icon, the icon's resource number
    short x, y, cx, cy;
    DWORD style;  // beyond WS_CHILD | WS_VISIBLE, which every control has
    DWORD exStyle = 0;
};

struct DialogTemplate {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    CString caption;
    WORD fontPointSize;
    CString fontFace;
    std::vector<DialogItemTemplate> items;  // in creation order, which is the tab order
};

// A modal dialog's template as programs write it: a pop-up with caption, system menu and modal
// frame, in the 8-point shell font, at 0,0, size in dialog units.
DialogTemplate ModalDialogTemplate(CString caption, short cx, short cy,
                                   std::vector<DialogItemTemplate> items);

// A program icon: a picture of our own, drawn by the class library at each of the sizes the
// desktop asks for (16, 32 and 48 pixels): a rounded tile in the program's colour carrying
// its initial.
struct IconTemplate {
    COLORREF tile;
    COLORREF ink;
    char initial;
};

// One item of a menu: a command, a separator or a pop-up with items of its own. The text is code
// page 1251; an ampersand marks the mnemonic, a tab starts the key hint shown right-aligned.
struct MenuTemplate {
    CString text;
    UINT id = 0;
    UINT flags = 0;  // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_CHECKED
    std::vector<MenuTemplate> items;
};
MenuTemplate MenuItem(CString text, UINT id, UINT flags = 0);
MenuTemplate MenuSeparator();
MenuTemplate MenuPopup(CString text, std::vector<MenuTemplate> items);

// Accelerator keys: key is a virtual key (FVIRTKEY) with the modifiers that fVirt names.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FNOINVERT = 0x02;  // the key does not highlight the menu's top-level item
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

// A tool bar: the size of its buttons and their commands in order, 0 for a separator. The
// pictures are in the bitmap of the same number, side by side, separators left out.
struct ToolBarTemplate {
    int buttonWidth;
    int buttonHeight;
    std::vector<UINT> buttons;
};

// A bitmap of 16 colours, drawn as rows of characters: '0' to '9' and 'a' to 'f' pick a colour
// of the standard 16-colour palette (0 black, 7 light grey, 8 dark grey, f white, ...). Light
// grey is the background, which takes the colour of whatever the bitmap is shown on.
struct BitmapTemplate {
    int width;
    int height;
    std::vector<std::string> rows;
};

struct ResourceSet {
    string_resources::Table strings;
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, IconTemplate> icons;
    // The frame programs' own; a dialog program's set leaves them out.
    std::map<UINT, std::vector<MenuTemplate>> menus{};  // the top-level items of each menu
    std::map<UINT, std::vector<ACCEL>> accelerators{};
    std::map<UINT, ToolBarTemplate> toolBars{};
    std::map<UINT, BitmapTemplate> bitmaps{};
};

// Hands a binary's resource set to the class library: one object at namespace scope, naming the
// function that builds the set, defined just before the application object in the same file (the
// application object reads its name from the resources as it is made, and only within one file
// is the order of static objects fixed). A binary that registers none has an empty set.
class ResourceRegistration {
public:
    explicit ResourceRegistration(const ResourceSet& (*resourceSet)());
    ResourceRegistration(const ResourceRegistration&) = delete;
    ResourceRegistration& operator=(const ResourceRegistration&) = delete;
};

namespace resources {
// The program's resource set; its string table is installed for CString::LoadString on the
// first call.
const ResourceSet& Current();
const DialogTemplate* FindDialog(UINT id);
const IconTemplate* FindIcon(UINT id);
const std::vector<MenuTemplate>* FindMenu(UINT id);
const std::vector<ACCEL>* FindAccelerators(UINT id);
const ToolBarTemplate* FindToolBar(UINT id);
const BitmapTemplate* FindBitmap(UINT id);
}  // namespace resources
