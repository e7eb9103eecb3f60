/*
 * Pressing Button1 goes through the message map to OnButton1, which replaces the edit box's whole
 * text with a fixed string. m_edit reaches the control through the binding in DoDataExchange, so
 * that has to run before a press.
 */
#include "starter/starterdlg.h"

#include "platform/ui/data_exchange.h"
#include "starter/resource.h"

CStarterDlg::CStarterDlg(CWnd* pParent) : CShellDialog(pParent) {}

CStarterDlg::~CStarterDlg() = default;

const MessageMap* CStarterDlg::GetMessageMap() const
{
    static const MessageMap map{
        CShellDialog::GetMessageMap(),
        {
            msg::Notification(BN_CLICKED, IDC_BUTTON1, &CStarterDlg::OnButton1),
        },
    };
    return &map;
}

void CStarterDlg::DoDataExchange(CDataExchange* pDX)
{
    CShellDialog::DoDataExchange(pDX);
    BindControl(pDX, IDC_EDIT1, m_edit);
}

BOOL CStarterDlg::OnInitDialog()
{
    CShellDialog::OnInitDialog();
    return TRUE;
}

void CStarterDlg::OnButton1()
{
    const CString text = "Диалоговое окно!"_cp1251;
    m_edit.SetWindowText(text);
}
