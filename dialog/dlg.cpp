/*
 * Moves text between the edit box and m_strEdit, both ways through DoDataExchange:
 * UpdateData(FALSE) shows the member, UpdateData(TRUE) takes the box's content. The caller reads
 * m_strEdit after DoModal returns.
 */
#include "dialog/dlg.h"

#include "dialog/resource.h"
#include "platform/core/code_page.h"
#include "platform/ui/data_exchange.h"

// Known by its run-time class, but not made by name.
const CRuntimeClass CDlg::classRecord{"CDlg", &CDialog::classRecord};

CDlg::CDlg(CWnd* pParent) : CDialog(IDD_DLG, pParent)
{
    m_strEdit = "";
}

CDlg::~CDlg() = default;

const MessageMap* CDlg::GetMessageMap() const
{
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            msg::Notification(BN_CLICKED, IDC_PRINT_STRING, &CDlg::OnPrintString),
        },
    };
    return &map;
}

void CDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    BindText(pDX, IDC_EDIT, m_strEdit);
}

void CDlg::OnPrintString()
{
    m_strEdit = "Текст в диалоговом окне"_cp1251;
    UpdateData(FALSE);
}

void CDlg::OnOK()
{
    // Must come before the base class ends the dialog, while the edit box can still be read.
    UpdateData(TRUE);
    CDialog::OnOK();
}
