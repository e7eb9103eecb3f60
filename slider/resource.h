#pragma once
// Resource numbers of Slider.
#include "shell/shell_resources.h"

inline constexpr UINT IDD_SLIDER_DIALOG = 102;
inline constexpr int IDC_EDIT1 = 1000;
inline constexpr int IDC_SLIDER1 = 1001;

// The program's resource set, registered with the class library beside the application object.
const ResourceSet& ProgramResources();
