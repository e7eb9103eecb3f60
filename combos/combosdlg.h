#pragma once
// CCombosDlg: a drop-down combo box of two names; the edit box shows the one last chosen.
#include "platform/ui/combo_box.h"
#include "shell/shelldlg.h"

class CCombosDlg : public CShellDialog {
public:
    explicit CCombosDlg(CWnd* pParent = nullptr);
    ~CCombosDlg() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSelchangeCombo1();

    CComboBox m_combo;
    CString m_strSelected;
};
