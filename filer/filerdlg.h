#pragma once
// CFilerDlg: writes the text of the first edit box to data.txt and appends the file, read
// back from its last byte to its first, to the second edit box.
#include "shell/shelldlg.h"

class CFilerDlg : public CShellDialog {
public:
    explicit CFilerDlg(CWnd* pParent = nullptr);
    ~CFilerDlg() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnReadWrite();

    char m_szPart1[20];
    char m_szPart2[20];
    char m_szPart3[20];
    char m_szPart4[20];
    CString m_strWrite;
    CString m_strRead;
};
