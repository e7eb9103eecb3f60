#pragma once
// CChoiceDlg: choosing a class with a radio button sets the subject check boxes to that
// class's pattern and shows its score.
#include "shell/shelldlg.h"

class CChoiceDlg : public CShellDialog {
public:
    explicit CChoiceDlg(CWnd* pParent = nullptr);
    ~CChoiceDlg() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnClassMath();
    void OnClassGum();
    void OnClassInf();
    void OnClassBio();

    CString m_strScore;
    int m_bMath = 0;
    int m_bBio = 0;
    int m_bPhys = 0;
    int m_bHis = 0;
};
