#pragma once
// Start-up of a dialog program: the main dialog is the program's whole life. It runs modally
// inside InitInstance, which then returns FALSE so that no message loop follows.
#include "platform/ui/winapp.h"

namespace dialog_startup {
inline constexpr const char* kCompanyKey = "Local AppWizard-Generated Applications";

// Registers the common controls, runs the base initialisation, enables control hosting and
// names the settings key: everything before the dialog is made.
void PreparePlatform(CWinApp& app);
}  // namespace dialog_startup

template <typename MainDialog>
BOOL RunMainDialog(CWinApp& app)
{
    dialog_startup::PreparePlatform(app);

    MainDialog dlg(nullptr);
    app.m_pMainWnd = &dlg;
    dlg.DoModal();  // OK or Cancel: either way the program ends
    app.m_pMainWnd = nullptr;
    return FALSE;
}
