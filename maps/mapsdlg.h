#pragma once
// CMapsDlg: three check boxes, each writing into the edit box that it was clicked, whether
// the click checked or cleared it.
#include "shell/shelldlg.h"

class CMapsDlg : public CShellDialog {
public:
    explicit CMapsDlg(CWnd* pParent = nullptr);
    ~CMapsDlg() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnFlag1();
    void OnFlag2();
    void OnFlag3();

    CString m_strChoice;
};
