/*
 * Starts Maps: its application object passes the help command to CWinApp::OnHelp, and InitInstance
 * hands the run of the program to RunMainDialog with CMapsDlg.
 */
#include "maps/maps.h"

#include "maps/mapsdlg.h"
#include "maps/resource.h"
#include "platform/ui/command_ids.h"
#include "shell/dialog_startup.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
// Must follow registration, since definition order is construction order within a source file.
CMapsApp theApp;

CMapsApp::CMapsApp() : CWinApp(nullptr) {}

CMapsApp::~CMapsApp() = default;

const MessageMap* CMapsApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CMapsApp::InitInstance()
{
    return RunMainDialog<CMapsDlg>(*this);
}
