/*
 * Start-up gives the document and view classes to RunSingleDocument. Commands then arrive through
 * the message map, where New, Open and Print Setup go to CWinApp's own handlers and About to this
 * class.
 */
#include "writer/writer.h"

#include "platform/ui/command_ids.h"
#include "shell/aboutdlg.h"
#include "shell/document_startup.h"
#include "writer/resource.h"
#include "writer/writerdoc.h"
#include "writer/writerview.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
CWriterApp theApp;

CWriterApp::CWriterApp() : CWinApp(nullptr) {}

CWriterApp::~CWriterApp() = default;

const MessageMap* CWriterApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_APP_ABOUT, &CWriterApp::OnAppAbout),
            msg::Command(ID_FILE_NEW, &CWinApp::OnFileNew),
            msg::Command(ID_FILE_OPEN, &CWinApp::OnFileOpen),
            msg::Command(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup),
        },
    };
    return &map;
}

BOOL CWriterApp::InitInstance()
{
    return RunSingleDocument<CWriterDoc, CWriterView>(*this);
}

void CWriterApp::OnAppAbout()
{
    // DoModal holds this handler until the box is closed, so the local object outlives its window.
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
