/*
 * Runs a program with one document window: InitInstance gives RunSingleDocument the document and
 * view classes to use. The message map handles About here and sends New, Open and Print Setup to
 * CWinApp. Commands not listed go on to the base map.
 */
#include "dialog/dialog.h"

#include "dialog/dialogdoc.h"
#include "dialog/dialogview.h"
#include "dialog/resource.h"
#include "platform/ui/command_ids.h"
#include "shell/aboutdlg.h"
#include "shell/document_startup.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
CDialogApp theApp;

CDialogApp::CDialogApp() : CWinApp(nullptr) {}

CDialogApp::~CDialogApp() = default;

const MessageMap* CDialogApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_APP_ABOUT, &CDialogApp::OnAppAbout),
            msg::Command(ID_FILE_NEW, &CWinApp::OnFileNew),
            msg::Command(ID_FILE_OPEN, &CWinApp::OnFileOpen),
            msg::Command(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup),
        },
    };
    return &map;
}

BOOL CDialogApp::InitInstance()
{
    return RunSingleDocument<CDialogDoc, CDialogView>(*this);
}

void CDialogApp::OnAppAbout()
{
    // A local object is enough, as DoModal returns after the box has closed.
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
