#pragma once
// CStarterDlg: an edit box and a button that fills it.
#include "platform/ui/controls.h"
#include "shell/shelldlg.h"

class CStarterDlg : public CShellDialog {
public:
    explicit CStarterDlg(CWnd* pParent = nullptr);
    ~CStarterDlg() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnButton1();

    CEdit m_edit;
};
