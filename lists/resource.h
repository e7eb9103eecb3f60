#pragma once
// Resource numbers of Lists.
#include "shell/shell_resources.h"

inline constexpr UINT IDD_LISTS_DIALOG = 102;
inline constexpr int IDC_LIST1 = 1000;
inline constexpr int IDC_EDIT1 = 1001;

// The program's resource set, registered with the class library beside the application object.
const ResourceSet& ProgramResources();
