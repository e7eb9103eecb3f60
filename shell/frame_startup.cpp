/*
 * Brings a frame program up in two stages: preparation of the platform, which can stop the
 * start-up, then a main frame that takes ownership of the view makeView returns.
 */
#include "shell/frame_startup.h"

#include <new>

#include "platform/ui/message_box.h"
#include "platform/ui/object_linking.h"
#include "shell/dialog_startup.h"
#include "shell/frame_resources.h"
#include "shell/mainfrm.h"

BOOL frame_startup::PreparePlatform(CWinApp& app)
{
    const INITCOMMONCONTROLSEX InitCtrls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&InitCtrls);

    // The qualified name runs the base version itself, not an override in the program's
    // application class.
    app.CWinApp::InitInstance();

    if (!InitObjectLinking()) {
        CString message;
        message.LoadString(IDP_OLE_INIT_FAILED);
        AppMessageBox(message, MB_OK, 0);
        return FALSE;
    }

    EnableControlHosting();

    app.SetRegistryKey(dialog_startup::kCompanyKey);
    return TRUE;
}

BOOL frame_startup::ShowMainFrame(CWinApp& app,
                                  const std::function<std::unique_ptr<CWnd>()>& makeView,
                                  AllocationSite site)
{
    CMainFrame* pFrame;
    try {
        // Running out of memory for the view or the frame ends here as FALSE; other exceptions go
        // on to the caller.
        pFrame = new (site) CMainFrame(makeView());
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    // Set before LoadFrame, so that code run while the window is being created already finds its
    // main window.
    app.m_pMainWnd = pFrame;

    // On failure the frame has deleted itself and is no longer the main window.
    if (!pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr))
        return FALSE;

    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    return TRUE;
}
