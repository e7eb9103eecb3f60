#pragma once
// CDialog: a window made from a dialog template and run modally. OK runs the exchange from
// the controls and ends with IDOK; Cancel, Esc, the close box and Close in the system menu end
// with IDCANCEL and exchange nothing.
#include "platform/ui/wnd.h"

class QEventLoop;
class QWidget;

class CDialog : public CWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Creates the window from the template, runs OnInitDialog, shows it and takes the input
    // until EndDialog; the window is gone when it returns. -1 when the template is missing.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    const MessageMap* GetMessageMap() const override;

protected:
    UINT m_nIDHelp;  // the template's number

private:
    BOOL CreateFromTemplate(QWidget* owner);

    CWnd* m_pParentWnd;
    int m_nModalResult = -1;
    bool m_ended = false;
    QEventLoop* m_pLoop = nullptr;
};
