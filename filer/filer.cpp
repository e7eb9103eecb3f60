#include "filer/filer.h"

#include "filer/filerdlg.h"
#include "platform/ui/command_ids.h"
#include "shell/dialog_startup.h"

CFilerApp theApp;

CFilerApp::CFilerApp() : CWinApp(nullptr) {}

CFilerApp::~CFilerApp() = default;

const MessageMap* CFilerApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CFilerApp::InitInstance()
{
    return RunMainDialog<CFilerDlg>(*this);
}
