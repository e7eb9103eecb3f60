/*
 * Defines a dialog program's single global application object, which routes the help command and
 * whose start-up hands over to the main dialog.
 */
#include "choice/choice.h"

#include "choice/choicedlg.h"
#include "choice/resource.h"
#include "platform/ui/command_ids.h"
#include "shell/dialog_startup.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
// Must stay below registration: globals in one source file are constructed in definition order.
CChoiceApp theApp;

CChoiceApp::CChoiceApp() : CWinApp(nullptr) {}

CChoiceApp::~CChoiceApp() = default;

const MessageMap* CChoiceApp::GetMessageMap() const
{
    // Static, so the returned pointer outlives the call.
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CChoiceApp::InitInstance()
{
    return RunMainDialog<CChoiceDlg>(*this);
}
