#include "platform/ui/winapp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <iostream>

#include "platform/core/file_size_signal.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/icons.h"
#include "platform/ui/program_options.h"
#include "platform/ui/qt/application_style.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/qt_translations.h"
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
    const int exitCode = ExitInstance();
    return code != 0 ? code : exitCode;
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

CString CWinApp::SettingsFolder() const
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
    return qt_bridge::FromQt(QDir(base).filePath(qt_bridge::ToQt(m_strRegistryKey) + '/' +
                                                 qt_bridge::ToQt(m_strAppName)));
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

int RunApplication(int argc, char* argv[])
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    // Decided before Qt is started: --help and --version need no display.
    const ProgramIdentity program = RegisteredProgramIdentity(
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "program");
    const ProgramOptions options = ParseProgramOptions(program, arguments);
    if (options.action == ProgramOptions::Action::Help) {
        std::cout << UsageText(program) << std::flush;
        return 0;
    }
    if (options.action == ProgramOptions::Action::Version) {
        std::cout << VersionText(program) << std::flush;
        return 0;
    }
    for (const std::string& notice : options.notices)
        std::cerr << notice << '\n';

    // Qt sees the program's name alone: its own options (-style, -reverse, ...) would otherwise
    // change every program, and the arguments are the program's.
    static int qtArgc = 1;
    static char* qtArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("program"), nullptr};
    QApplication qt(qtArgc, qtArgv);
    qt_bridge::InstallApplicationStyle();
    const auto translations = qt_bridge::InstallQtTranslations(QLocale::system());
    CWinApp* app = CurrentApp();
    if (!app) return 1;
    if (app->m_strAppName.IsEmpty())
        app->m_strAppName = qt_bridge::FromQt(QFileInfo(qt.applicationFilePath()).baseName());
    app->m_arguments = options.operands;
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}
