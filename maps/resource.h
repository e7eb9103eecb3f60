#pragma once
// Resource numbers of Maps.
#include "shell/shell_resources.h"

inline constexpr UINT IDD_MAPS_DIALOG = 102;
inline constexpr int IDC_FLAG1 = 1000;
inline constexpr int IDC_FLAG2 = 1001;
inline constexpr int IDC_FLAG3 = 1002;
inline constexpr int IDC_EDIT1 = 1003;

// The program's resource set, registered with the class library beside the application object.
const ResourceSet& ProgramResources();
