#pragma once
// A modal dialog of the kind a frame program opens from a view command, for the class library's
// tests: template 130 with an edit box bound to a text member, a button that puts a fixed text
// into the member and the box, and OK that takes the box's text before the default OK.
#include "platform/core/code_page.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"

inline constexpr UINT kViewDialogId = 130;
inline constexpr int kViewDialogEdit = 1000;
inline constexpr int kViewDialogFill = 1001;

inline DialogTemplate ViewDialogTemplate()
{
    return ModalDialogTemplate(
        "Dialog", 186, 90,
        {
            {kButtonClass, IDOK, "OK", 129, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, IDCANCEL, "Cancel", 129, 24, 50, 14, WS_TABSTOP},
            {kEditClass, kViewDialogEdit, "", 7, 7, 102, 14,
             WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
            {kButtonClass, kViewDialogFill, "Fill", 7, 31, 50, 14, WS_TABSTOP},
        });
}

class CViewDlg : public CDialog {
public:
    explicit CViewDlg(CWnd* pParent = nullptr) : CDialog(kViewDialogId, pParent) {}

    CString m_strEdit;

    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        BindText(pDX, kViewDialogEdit, m_strEdit);
    }

    void OnOK() override
    {
        UpdateData(TRUE);
        CDialog::OnOK();
    }

    void OnFill()
    {
        m_strEdit = "Текст в диалоговом окне"_cp1251;
        UpdateData(FALSE);
    }

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{
            CDialog::GetMessageMap(),
            {msg::Notification(BN_CLICKED, kViewDialogFill, &CViewDlg::OnFill)},
        };
        return &map;
    }
};
