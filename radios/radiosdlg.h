#pragma once
// CRadiosDlg: three radio buttons, each writing into the edit box which one was chosen.
#include "shell/shelldlg.h"

class CRadiosDlg : public CShellDialog {
public:
    explicit CRadiosDlg(CWnd* pParent = nullptr);
    ~CRadiosDlg() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnRadio1();
    void OnRadio2();
    void OnRadio3();

    CString m_strChoice;
};
