#pragma once
// A dialog for the class library's tests: an edit box bound to a text member, a push button,
// and a record of what ran.
#include <string>

#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"

inline constexpr UINT kTestStringId = 1;
inline constexpr UINT kTestDialogId = 10;
inline constexpr UINT kAppWindowDialogId = 12;  // the test dialog asking for a task-bar button
// The test dialog placed where its edit box stands inside it, so that both come out the same
// in pixels.
inline constexpr UINT kPlacedDialogId = 13;
inline constexpr short kPlacedDialogPosition = 7;
inline constexpr int kEditId = 1000;
inline constexpr int kButtonId = 1001;
inline constexpr int kPlainLabelId = 1002;

class CTestDlg : public CDialog {
public:
    CTestDlg() : CDialog(kTestDialogId) {}

    CString m_strText;
    std::string m_log;

    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        BindText(pDX, kEditId, m_strText);
        m_log += pDX->m_bSaveAndValidate ? "[from controls]" : "[to controls]";
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_log += "[init]";
        return TRUE;
    }

    void OnButton()
    {
        m_strText = "pressed";
        UpdateData(FALSE);
    }

    void OnSysCommand(UINT nID, LPARAM lParam)
    {
        m_log += "[syscommand " + std::to_string(nID) + "]";
        CDialog::OnSysCommand(nID, lParam);
    }

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{
            CDialog::GetMessageMap(),
            {
                msg::On<WM_SYSCOMMAND>(&CTestDlg::OnSysCommand),
                msg::Notification(BN_CLICKED, kButtonId, &CTestDlg::OnButton),
            },
        };
        return &map;
    }
};
