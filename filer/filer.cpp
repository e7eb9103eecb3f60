/*
 * Defines the application object and, when the program starts, hands control to the main dialog
 * CFilerDlg.
 */
#include "filer/filer.h"

#include "filer/filerdlg.h"
#include "filer/resource.h"
#include "platform/ui/command_ids.h"
#include "shell/dialog_startup.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
// Objects of one source file are constructed in the order of their definitions, so this must stay
// below the registration.
CFilerApp theApp;

CFilerApp::CFilerApp() : CWinApp(nullptr) {}

CFilerApp::~CFilerApp() = default;

const MessageMap* CFilerApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CFilerApp::InitInstance()
{
    return RunMainDialog<CFilerDlg>(*this);
}
