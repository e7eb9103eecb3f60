/*
 * Carries out the preparation that RunMainDialog needs before it constructs the main dialog.
 */
#include "shell/dialog_startup.h"

void dialog_startup::PreparePlatform(CWinApp& app)
{
    const INITCOMMONCONTROLSEX InitCtrls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&InitCtrls);

    app.CWinApp::InitInstance();

    EnableControlHosting();

    app.SetRegistryKey(kCompanyKey);
}
