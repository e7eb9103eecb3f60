/*
 * Shows which radio button was clicked. The message map leads each click to its handler, which
 * stores a sentence in m_strChoice and calls UpdateData(FALSE); that runs DoDataExchange, which
 * copies the member into the edit box.
 */
#include "radios/radiosdlg.h"

#include "platform/ui/data_exchange.h"
#include "radios/resource.h"

CRadiosDlg::CRadiosDlg(CWnd* pParent) : CShellDialog(pParent) {}

CRadiosDlg::~CRadiosDlg() = default;

const MessageMap* CRadiosDlg::GetMessageMap() const
{
    static const MessageMap map{
        CShellDialog::GetMessageMap(),
        {
            msg::Notification(BN_CLICKED, IDC_RADIO1, &CRadiosDlg::OnRadio1),
            msg::Notification(BN_CLICKED, IDC_RADIO2, &CRadiosDlg::OnRadio2),
            msg::Notification(BN_CLICKED, IDC_RADIO3, &CRadiosDlg::OnRadio3),
        },
    };
    return &map;
}

void CRadiosDlg::DoDataExchange(CDataExchange* pDX)
{
    CShellDialog::DoDataExchange(pDX);
    // This binding is what makes UpdateData(FALSE) in the click handlers reach the edit box.
    BindText(pDX, IDC_EDIT1, m_strChoice);
}

BOOL CRadiosDlg::OnInitDialog()
{
    CShellDialog::OnInitDialog();
    return TRUE;
}

void CRadiosDlg::OnRadio1()
{
    // Assigned, not appended, so typed text is replaced.
    m_strChoice = "Выбран  1 переключатель"_cp1251;
    UpdateData(FALSE);
}

void CRadiosDlg::OnRadio2()
{
    m_strChoice = "Выбран  2 переключатель"_cp1251;
    UpdateData(FALSE);
}

void CRadiosDlg::OnRadio3()
{
    m_strChoice = "Выбран  3 переключатель"_cp1251;
    UpdateData(FALSE);
}
