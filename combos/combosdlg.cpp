#include "combos/combosdlg.h"

#include "combos/resource.h"
#include "platform/ui/data_exchange.h"

CCombosDlg::CCombosDlg(CWnd* pParent) : CShellDialog(pParent) {}

CCombosDlg::~CCombosDlg() = default;

const MessageMap* CCombosDlg::GetMessageMap() const
{
    static const MessageMap map{
        CShellDialog::GetMessageMap(),
        {
            msg::Notification(CBN_SELCHANGE, IDC_COMBO1, &CCombosDlg::OnSelchangeCombo1),
        },
    };
    return &map;
}

void CCombosDlg::DoDataExchange(CDataExchange* pDX)
{
    CShellDialog::DoDataExchange(pDX);
    BindControl(pDX, IDC_COMBO1, m_combo);
    BindText(pDX, IDC_EDIT1, m_strSelected);
}

BOOL CCombosDlg::OnInitDialog()
{
    CShellDialog::OnInitDialog();

    m_combo.AddString("Горбунов Л.С."_cp1251);
    m_combo.AddString("Зимина О.Р."_cp1251);
    // Selecting from here tells nobody: the edit box stays empty until the user chooses.
    m_combo.SetCurSel(0);
    return TRUE;
}

void CCombosDlg::OnSelchangeCombo1()
{
    const int nIndex = m_combo.GetCurSel();
    // None is selected once the user has typed over the combo box's edit part.
    if (nIndex == CB_ERR) return;
    m_combo.GetLBText(nIndex, m_strSelected);
    UpdateData(FALSE);
}
