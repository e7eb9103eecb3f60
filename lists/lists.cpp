/*
 * Starts Lists: the global application object sends the help command to the library's handler and,
 * when initialised, runs CListsDlg as the main dialog.
 */
#include "lists/lists.h"

#include "lists/listsdlg.h"
#include "lists/resource.h"
#include "platform/ui/command_ids.h"
#include "shell/dialog_startup.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
// Globals in one source file are constructed top to bottom, so this stays below registration.
CListsApp theApp;

CListsApp::CListsApp() : CWinApp(nullptr) {}

CListsApp::~CListsApp() = default;

const MessageMap* CListsApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CListsApp::InitInstance()
{
    return RunMainDialog<CListsDlg>(*this);
}
