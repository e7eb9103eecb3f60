#include "platform/ui/winapp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/ui/command_ids.h"
#include "platform/ui/icons.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/resources.h"
#include "platform/ui/wnd.h"

namespace {
CWinApp* theApplication = nullptr;
bool loopRunning = false;
constexpr UINT kAppTitleString = 0xE000;  // 57344
}  // namespace

const CRuntimeClass CWinThread::classRecord{"CWinThread", &CCmdTarget::classRecord};
const CRuntimeClass CWinApp::classRecord{"CWinApp", &CWinThread::classRecord};

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::Run()
{
    loopRunning = true;
    const int code = QApplication::exec();
    loopRunning = false;
    return code != 0 ? code : ExitInstance();
}

void PostQuitMessage(int nExitCode)
{
    if (loopRunning) QCoreApplication::exit(nExitCode);
}

int CWinThread::ExitInstance()
{
    return 0;
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    theApplication = this;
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

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadIconResource(nIDResource);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
}

CString CWinApp::SettingsFolder() const
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
    return FromQt(QDir(base).filePath(ToQt(m_strRegistryKey) + '/' + ToQt(m_strAppName)));
}

void CWinApp::OnHelp() {}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce)
{
    return picce && picce->dwSize == sizeof(INITCOMMONCONTROLSEX);
}

void EnableControlHosting() {}

int RunApplication(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    CWinApp* app = CurrentApp();
    if (!app) return 1;
    if (app->m_strAppName.IsEmpty())
        app->m_strAppName = FromQt(QFileInfo(qt.applicationFilePath()).baseName());
    CString commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += FromQt(QString::fromLocal8Bit(argv[i]));
    }
    app->m_strCmdLine = commandLine;
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}
