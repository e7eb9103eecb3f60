/*
 * Adds no message handlers or data bindings of its own, leaving the box's behaviour to CDialog.
 */
#include "shell/aboutdlg.h"

#include "shell/shell_resources.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() = default;

const MessageMap* CAboutDlg::GetMessageMap() const
{
    // Static, because the function returns its address.
    static const MessageMap map{CDialog::GetMessageMap(), {}};
    return &map;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}
