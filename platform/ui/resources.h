#pragma once
// A program's resources as plain data: its string table, dialog templates and icons (and, for
// the frame programs, menus, accelerators and tool bars). Each program defines
// ProgramResources() in its resources.cpp; the class library reads its resources from there,
// as from the resource section of the program's file.
#include <map>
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

// A program icon: a picture of our own, drawn by the class library at each of the sizes the
// desktop asks for (16, 32 and 48 pixels): a rounded tile in the program's colour carrying
// its initial.
struct IconTemplate {
    COLORREF tile;
    COLORREF ink;
    char initial;
};

struct ResourceSet {
    string_resources::Table strings;
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, IconTemplate> icons;
};

// Defined by each program (and each test binary that needs resources).
const ResourceSet& ProgramResources();

namespace resources {
// The program's resource set; its string table is installed for CString::LoadString on the
// first call.
const ResourceSet& Current();
const DialogTemplate* FindDialog(UINT id);
const IconTemplate* FindIcon(UINT id);
}  // namespace resources
