#pragma once
// The resource set of the frame programs, built from the program's name: the menu, accelerator
// table, tool bar and bitmap 128, the string table with the commands' prompts, the About box
// and the icons. A program whose set differs (Fractal) starts from this one and changes it.
#include "shell/shell_resources.h"

inline constexpr UINT IDR_DOCUMENTTYPE = 129;
inline constexpr UINT IDP_OLE_INIT_FAILED = 100;

// The pictures of the tool-bar buttons, and a bitmap with the given ones side by side.
enum class ToolBarPicture { New, Open, Save, Cut, Copy, Paste, Print, About };
BitmapTemplate ToolBarBitmap(const std::vector<ToolBarPicture>& pictures);

// The pop-ups of menu 128 that every frame program has.
MenuTemplate EditMenu();
MenuTemplate ViewMenu();
MenuTemplate HelpMenu(const char* name);

// The set of the document/view program called name, with the colours of its program icon and
// of its document icon.
ResourceSet FrameResources(const char* name, IconTemplate programIcon, IconTemplate documentIcon);
