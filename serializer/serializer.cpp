/*
 * Defines the application object and the commands it handles itself. Its message map is chained to
 * CWinApp's, and InitInstance passes the document and view classes to RunSingleDocument, whose
 * result tells the framework whether start-up succeeded.
 */
#include "serializer/serializer.h"

#include "platform/ui/command_ids.h"
#include "serializer/resource.h"
#include "serializer/serializerdoc.h"
#include "serializer/serializerview.h"
#include "shell/aboutdlg.h"
#include "shell/document_startup.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
CSerializerApp theApp;

CSerializerApp::CSerializerApp() : CWinApp(nullptr) {}

CSerializerApp::~CSerializerApp() = default;

const MessageMap* CSerializerApp::GetMessageMap() const
{
    // Built on the first call and kept, because callers receive its address.
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_APP_ABOUT, &CSerializerApp::OnAppAbout),
            msg::Command(ID_FILE_NEW, &CWinApp::OnFileNew),
            msg::Command(ID_FILE_OPEN, &CWinApp::OnFileOpen),
            msg::Command(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup),
        },
    };
    return &map;
}

BOOL CSerializerApp::InitInstance()
{
    return RunSingleDocument<CSerializerDoc, CSerializerView>(*this);
}

void CSerializerApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    // Modal, so the local dialog object outlives its window.
    aboutDlg.DoModal();
}
