#pragma once
// Resource numbers of Choice: the radio buttons of the classes, the check boxes of the
// subjects and the edit box of the score.
#include "shell/shell_resources.h"

inline constexpr UINT IDD_CHOICE_DIALOG = 102;
inline constexpr int IDC_CLASS_MATH = 1000;
inline constexpr int IDC_CLASS_GUM = 1001;
inline constexpr int IDC_CLASS_INF = 1002;
inline constexpr int IDC_CLASS_BIO = 1003;
inline constexpr int IDC_SUBJ_MATH = 1004;
inline constexpr int IDC_SUBJ_HIS = 1005;
inline constexpr int IDC_SUBJ_PHYS = 1006;
inline constexpr int IDC_SUBJ_BIO = 1007;
inline constexpr int IDC_SCORE = 1008;

// The program's resource set, registered with the class library beside the application object.
const ResourceSet& ProgramResources();
