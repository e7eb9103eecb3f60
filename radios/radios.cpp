#include "radios/radios.h"

#include "platform/ui/command_ids.h"
#include "radios/radiosdlg.h"
#include "shell/dialog_startup.h"

CRadiosApp theApp;

CRadiosApp::CRadiosApp() : CWinApp(nullptr) {}

CRadiosApp::~CRadiosApp() = default;

const MessageMap* CRadiosApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CRadiosApp::InitInstance()
{
    return RunMainDialog<CRadiosDlg>(*this);
}
