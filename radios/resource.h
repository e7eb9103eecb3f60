#pragma once
// Resource numbers of Radios.
#include "shell/shell_resources.h"

inline constexpr UINT IDD_RADIOS_DIALOG = 102;
inline constexpr int IDC_RADIO1 = 1000;
inline constexpr int IDC_RADIO2 = 1001;
inline constexpr int IDC_RADIO3 = 1002;
inline constexpr int IDC_EDIT1 = 1003;

// The program's resource set, registered with the class library beside the application object.
const ResourceSet& ProgramResources();
