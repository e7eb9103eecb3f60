/*
 * Defines Key's application object, which exists before main runs. InitInstance leaves the
 * start-up to RunSingleDocument, naming the document and view classes to use. Commands arrive
 * through the message map, where About has its own handler and the file commands go to CWinApp's.
 */
#include "key/key.h"

#include "key/keydoc.h"
#include "key/keyview.h"
#include "key/resource.h"
#include "platform/ui/command_ids.h"
#include "shell/aboutdlg.h"
#include "shell/document_startup.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
CKeyApp theApp;

CKeyApp::CKeyApp() : CWinApp(nullptr) {}

CKeyApp::~CKeyApp() = default;

const MessageMap* CKeyApp::GetMessageMap() const
{
    // Built on the first call and kept, so the returned pointer stays valid.
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_APP_ABOUT, &CKeyApp::OnAppAbout),
            msg::Command(ID_FILE_NEW, &CWinApp::OnFileNew),
            msg::Command(ID_FILE_OPEN, &CWinApp::OnFileOpen),
            msg::Command(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup),
        },
    };
    return &map;
}

BOOL CKeyApp::InitInstance()
{
    return RunSingleDocument<CKeyDoc, CKeyView>(*this);
}

void CKeyApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
