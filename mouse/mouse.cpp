/*
 * Starts Mouse as a single-document program: InitInstance joins CMouseDoc and CMouseView through
 * RunSingleDocument. The message map routes the file commands to CWinApp's handlers and handles
 * only the About command in this class.
 */
#include "mouse/mouse.h"

#include "mouse/mousedoc.h"
#include "mouse/mouseview.h"
#include "mouse/resource.h"
#include "platform/ui/command_ids.h"
#include "shell/aboutdlg.h"
#include "shell/document_startup.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
CMouseApp theApp;

CMouseApp::CMouseApp() : CWinApp(nullptr) {}

CMouseApp::~CMouseApp() = default;

const MessageMap* CMouseApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_APP_ABOUT, &CMouseApp::OnAppAbout),
            msg::Command(ID_FILE_NEW, &CWinApp::OnFileNew),
            msg::Command(ID_FILE_OPEN, &CWinApp::OnFileOpen),
            msg::Command(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup),
        },
    };
    return &map;
}

BOOL CMouseApp::InitInstance()
{
    return RunSingleDocument<CMouseDoc, CMouseView>(*this);
}

void CMouseApp::OnAppAbout()
{
    // DoModal returns once the box is closed, so a local object lives long enough.
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
