/*
 * Start-up hands the whole run to the main dialog: InitInstance comes back only once that dialog
 * has closed, and messages without an entry in this class's map go on to CWinApp's.
 */
#include "starter/starter.h"

#include "platform/ui/command_ids.h"
#include "shell/dialog_startup.h"
#include "starter/resource.h"
#include "starter/starterdlg.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
CStarterApp theApp;

CStarterApp::CStarterApp() : CWinApp(nullptr) {}

CStarterApp::~CStarterApp() = default;

const MessageMap* CStarterApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CStarterApp::InitInstance()
{
    return RunMainDialog<CStarterDlg>(*this);
}
