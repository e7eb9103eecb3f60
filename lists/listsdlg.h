#pragma once
// CListsDlg: a list of two names; a double click copies a line into the edit box.
#include "platform/ui/list_box.h"
#include "shell/shelldlg.h"

class CListsDlg : public CShellDialog {
public:
    explicit CListsDlg(CWnd* pParent = nullptr);
    ~CListsDlg() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnDblclkList1();

    CListBox m_list;
    CString m_strSelected;
};
