/*
 * Starts Radios: the global application object is constructed before main, and its InitInstance
 * hands over to the main dialog.
 */
#include "radios/radios.h"

#include "platform/ui/command_ids.h"
#include "radios/radiosdlg.h"
#include "radios/resource.h"
#include "shell/dialog_startup.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
// Must stay below the registration in the same file, since C++ orders the construction of globals
// only within one.
CRadiosApp theApp;

CRadiosApp::CRadiosApp() : CWinApp(nullptr) {}

CRadiosApp::~CRadiosApp() = default;

const MessageMap* CRadiosApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CRadiosApp::InitInstance()
{
    return RunMainDialog<CRadiosDlg>(*this);
}
