/*
 * Starts the program: the resources are registered, then theApp is constructed, and InitInstance
 * hands control to RunMainDialog with CSliderDlg as the main dialog.
 */
#include "slider/slider.h"

#include "platform/ui/command_ids.h"
#include "shell/dialog_startup.h"
#include "slider/resource.h"
#include "slider/sliderdlg.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
CSliderApp theApp;

CSliderApp::CSliderApp() : CWinApp(nullptr) {}

CSliderApp::~CSliderApp() = default;

// Commands other than Help are left to the CWinApp map given first.
const MessageMap* CSliderApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CSliderApp::InitInstance()
{
    return RunMainDialog<CSliderDlg>(*this);
}
