#pragma once
// Resource numbers of Filer.
#include "shell/shell_resources.h"

inline constexpr UINT IDD_FILER_DIALOG = 102;
inline constexpr int IDC_EDIT_WRITE = 1000;
inline constexpr int IDC_EDIT_READ = 1001;
inline constexpr int IDC_READ_WRITE = 1002;

// The program's resource set, registered with the class library beside the application object.
const ResourceSet& ProgramResources();
