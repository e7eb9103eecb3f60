#pragma once
// Resource numbers of Combos.
#include "shell/shell_resources.h"

inline constexpr UINT IDD_COMBOS_DIALOG = 102;
inline constexpr int IDC_COMBO1 = 1000;
inline constexpr int IDC_EDIT1 = 1001;

// The program's resource set, registered with the class library beside the application object.
const ResourceSet& ProgramResources();
