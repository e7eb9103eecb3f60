#pragma once
// Resource numbers of Dialog: those of every document/view program, the modal dialog's
// template and controls, and the menu command that shows it.
#include "shell/frame_resources.h"

inline constexpr UINT IDD_DLG = 130;
inline constexpr int IDC_EDIT = 1000;
inline constexpr int IDC_PRINT_STRING = 1001;
inline constexpr UINT ID_FILE_SHOW_DIALOGS = 32771;

// The program's resource set, registered with the class library beside the application object.
const ResourceSet& ProgramResources();
