/*
 * Fills a list with two names and copies a double-clicked line to the edit box. The text goes from
 * the list to m_strSelected, and the data exchange carries it from there to the control.
 */
#include "lists/listsdlg.h"

#include "lists/resource.h"
#include "platform/ui/data_exchange.h"

CListsDlg::CListsDlg(CWnd* pParent) : CShellDialog(pParent) {}

CListsDlg::~CListsDlg() = default;

const MessageMap* CListsDlg::GetMessageMap() const
{
    static const MessageMap map{
        CShellDialog::GetMessageMap(),
        {
            msg::Notification(LBN_DBLCLK, IDC_LIST1, &CListsDlg::OnDblclkList1),
        },
    };
    return &map;
}

void CListsDlg::DoDataExchange(CDataExchange* pDX)
{
    CShellDialog::DoDataExchange(pDX);
    BindControl(pDX, IDC_LIST1, m_list);
    BindText(pDX, IDC_EDIT1, m_strSelected);
}

BOOL CListsDlg::OnInitDialog()
{
    CShellDialog::OnInitDialog();

    m_list.AddString("Горбунов Л.С."_cp1251);
    m_list.AddString("Зимина О.Р."_cp1251);
    return TRUE;
}

void CListsDlg::OnDblclkList1()
{
    const int nIndex = m_list.GetCurSel();
    // The list reports a double click below its items too, when none may be selected.
    if (nIndex == LB_ERR) return;
    m_list.GetText(nIndex, m_strSelected);
    // FALSE moves members to controls; TRUE would read the box back over the name just fetched.
    UpdateData(FALSE);
}
