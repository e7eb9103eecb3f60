#include "platform/ui/winapp.h"

#include "platform/core/file_size_signal.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/icons.h"
#include "platform/ui/resources.h"
#include "platform/ui/wnd.h"

namespace {
CWinApp* theApplication = nullptr;
constexpr UINT kAppTitleString = 0xE000;  // 57344
}  // namespace

const CRuntimeClass CWinThread::classRecord{"CWinThread", &CCmdTarget::classRecord};
const CRuntimeClass CWinApp::classRecord{"CWinApp", &CWinThread::classRecord};

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    return 0;
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    theApplication = this;
    // Every program has one application object, made before anything is saved or printed: a
    // file-size limit then fails a write instead of ending the program in the middle of it.
    file_size_signal::LetWritesFail();
    resources::Current();
    // Without a name the title is string 57344; without that, RunApplication takes the name
    // of the program's file.
    if (lpszAppName) {
        m_strAppName = lpszAppName;
    } else {
        m_strAppName.LoadString(kAppTitleString);
    }
}

CWinApp::~CWinApp()
{
    if (theApplication == this) theApplication = nullptr;
    diagnostics::ReportLiveObjects();
}

CWinApp* CurrentApp()
{
    return theApplication;
}

const MessageMap* CWinApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinThread::GetMessageMap(),
        {
            msg::Command(ID_APP_EXIT, &CWinApp::OnAppExit),
        },
    };
    return &map;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    // The loop ends when the main frame is destroyed (PostQuitMessage).
    return CWinThread::Run();
}

int CWinApp::ExitInstance()
{
    if (m_pDocManager) m_pDocManager->SaveSettings();
    return CWinThread::ExitInstance();
}

BOOL CWinApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, const MessageEntry** pFound)
{
    if (CWinThread::OnCmdMsg(nID, nCode, pExtra, pFound)) return TRUE;
    return m_pDocManager && m_pDocManager->OnCmdMsg(nID, nCode, pExtra, pFound);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadIconResource(nIDResource);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
}

void CWinApp::OnHelp() {}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnFileNew()
{
    if (m_pDocManager) m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    if (m_pDocManager) m_pDocManager->OnFileOpen();
}

void CWinApp::OnFilePrintSetup()
{
    if (m_pDocManager) m_pDocManager->OnFilePrintSetup();
}

BOOL CWinApp::SaveAllModified()
{
    return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    if (m_pDocManager) m_pDocManager->CloseAllDocuments(bEndSession);
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce)
{
    return picce && picce->dwSize == sizeof(INITCOMMONCONTROLSEX);
}

void EnableControlHosting() {}
