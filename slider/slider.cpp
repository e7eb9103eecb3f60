#include "slider/slider.h"

#include "platform/ui/command_ids.h"
#include "shell/dialog_startup.h"
#include "slider/sliderdlg.h"

CSliderApp theApp;

CSliderApp::CSliderApp() : CWinApp(nullptr) {}

CSliderApp::~CSliderApp() = default;

const MessageMap* CSliderApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CSliderApp::InitInstance()
{
    return RunMainDialog<CSliderDlg>(*this);
}
