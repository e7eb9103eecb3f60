#pragma once
// Resource numbers of Starter.
#include "shell/shell_resources.h"

inline constexpr UINT IDD_STARTER_DIALOG = 102;
inline constexpr int IDC_EDIT1 = 1000;
inline constexpr int IDC_BUTTON1 = 1001;

// The program's resource set, registered with the class library beside the application object.
const ResourceSet& ProgramResources();
