/*
 * Writes a fixed line into the edit box for each flag clicked. A click notification reaches its
 * handler through the message map, the handler sets m_strChoice, and UpdateData(FALSE) shows it;
 * the state of the check box is never read.
 */
#include "maps/mapsdlg.h"

#include "maps/resource.h"
#include "platform/ui/data_exchange.h"

CMapsDlg::CMapsDlg(CWnd* pParent) : CShellDialog(pParent) {}

CMapsDlg::~CMapsDlg() = default;

const MessageMap* CMapsDlg::GetMessageMap() const
{
    static const MessageMap map{
        CShellDialog::GetMessageMap(),
        {
            msg::Notification(BN_CLICKED, IDC_FLAG1, &CMapsDlg::OnFlag1),
            msg::Notification(BN_CLICKED, IDC_FLAG2, &CMapsDlg::OnFlag2),
            msg::Notification(BN_CLICKED, IDC_FLAG3, &CMapsDlg::OnFlag3),
        },
    };
    return &map;
}

void CMapsDlg::DoDataExchange(CDataExchange* pDX)
{
    CShellDialog::DoDataExchange(pDX);
    BindText(pDX, IDC_EDIT1, m_strChoice);
}

BOOL CMapsDlg::OnInitDialog()
{
    CShellDialog::OnInitDialog();
    return TRUE;
}

void CMapsDlg::OnFlag1()
{
    m_strChoice = "Выбран 1 флажок"_cp1251;
    UpdateData(FALSE);
}

void CMapsDlg::OnFlag2()
{
    // The final space belongs to the text: the tests expect 16 characters.
    m_strChoice = "Выбран 2 флажок "_cp1251;
    UpdateData(FALSE);
}

void CMapsDlg::OnFlag3()
{
    m_strChoice = "Выбран 3 флажок "_cp1251;
    UpdateData(FALSE);
}
