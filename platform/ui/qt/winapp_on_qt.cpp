// The application on Qt: the QApplication that RunApplication makes and the event loop that Run
// turns. The application object itself is in winapp.cpp.
#include "platform/ui/winapp.h"

#include <QApplication>
#include <QFileInfo>
#include <filesystem>
#include <iostream>

#include "platform/ui/program_options.h"
#include "platform/ui/qt/application_style.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/qt_translations.h"

namespace {
bool loopRunning = false;
}  // namespace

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
