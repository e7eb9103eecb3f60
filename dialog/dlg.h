#pragma once
// CDlg: the modal dialog that Dialog's view shows. Its edit box starts empty; "Print String"
// puts a fixed Russian text into it, and OK takes whatever the box holds into m_strEdit.
#include "platform/core/cstring.h"
#include "platform/ui/dialog.h"

class CDlg : public CDialog {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    explicit CDlg(CWnd* pParent = nullptr);
    ~CDlg() override;

    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strEdit;

protected:
    void OnPrintString();
};
