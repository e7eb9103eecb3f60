/*
 * Creates the application object once the resources are registered, then runs CCombosDlg as the
 * whole program from InitInstance; the message map adds the Help command to what CWinApp already
 * handles.
 */
#include "combos/combos.h"

#include "combos/combosdlg.h"
#include "combos/resource.h"
#include "platform/ui/command_ids.h"
#include "shell/dialog_startup.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
CCombosApp theApp;

CCombosApp::CCombosApp() : CWinApp(nullptr) {}

CCombosApp::~CCombosApp() = default;

const MessageMap* CCombosApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CCombosApp::InitInstance()
{
    return RunMainDialog<CCombosDlg>(*this);
}
