#include "lists/lists.h"

#include "lists/listsdlg.h"
#include "platform/ui/command_ids.h"
#include "shell/dialog_startup.h"

CListsApp theApp;

CListsApp::CListsApp() : CWinApp(nullptr) {}

CListsApp::~CListsApp() = default;

const MessageMap* CListsApp::GetMessageMap() const
{
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return &map;
}

BOOL CListsApp::InitInstance()
{
    return RunMainDialog<CListsDlg>(*this);
}
