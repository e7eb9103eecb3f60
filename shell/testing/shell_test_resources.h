#pragma once
// The shell tests' resource set, open to change by the tests.
#include "shell/shell_resources.h"
#include "shell/shelldlg.h"

ResourceSet& ShellTestResources();

// The smallest main dialog: the shell and nothing of its own.
class CShellTestDlg : public CShellDialog {
public:
    CShellTestDlg() : CShellDialog(nullptr) {}
    using CShellDialog::m_hAppIcon;
};
