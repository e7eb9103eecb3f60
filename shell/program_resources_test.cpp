// The resource set and application object of the shell's tests. The set is changed by the
// tests themselves, to see the shell with and without its About text.
#include "shell/testing/shell_test_resources.h"

#include "platform/ui/winapp.h"

ResourceSet& ShellTestResources()
{
    static ResourceSet set{
        {{IDS_ABOUTBOX, "&About Shell..."}},
        {
            {IDD_ABOUTBOX, AboutBoxTemplate("Shell")},
            {102, MainDialogTemplate(
                      "Shell", 120, 60,
                      {{kButtonClass, IDOK, "OK", 7, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}})},
        },
        {{IDR_MAINFRAME, {RGB(0x20, 0x80, 0x20), RGB(0xFF, 0xFF, 0xFF), 'X'}}},
    };
    return set;
}

const ResourceSet& ProgramResources()
{
    return ShellTestResources();
}

CWinApp testApplication;
