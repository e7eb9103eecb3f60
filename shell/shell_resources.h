#pragma once
// The resource numbers that every program shares, and the parts of the resource sets that the
// shell builds from a program's name.
#include <string>

#include "platform/ui/resources.h"

inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDS_ABOUTBOX = 101;
inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDM_ABOUTBOX = 0x0010;

// A string made from the program's name, kept for as long as the program runs, as the string
// table that holds it is.
const char* KeptString(std::string text);

// Template 100, the About box of the program called name.
DialogTemplate AboutBoxTemplate(const char* name);

// The frame of a main dialog (template 102) with its caption, size and controls.
DialogTemplate MainDialogTemplate(CString caption, short cx, short cy,
                                  std::vector<DialogItemTemplate> items);

// The resource set of the dialog program called name: the About item's string, the About box,
// the program's icon, and its main dialog (template mainDialogId) captioned with the name.
ResourceSet DialogProgramResources(const char* name, IconTemplate icon, UINT mainDialogId, short cx,
                                   short cy, std::vector<DialogItemTemplate> items);
