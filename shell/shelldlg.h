#pragma once
// The dialog shell: what every main dialog of a dialog program has, whatever its controls.
// The program's dialog derives from it, calls its OnInitDialog first and its DoDataExchange
// before its own bindings, and chains its message map to the shell's.
#include "platform/ui/dialog.h"

class CShellDialog : public CDialog {
public:
    ~CShellDialog() override;

    const MessageMap* GetMessageMap() const override;

protected:
    // Template 102, the main dialog of every dialog program.
    explicit CShellDialog(CWnd* pParent);

    void DoDataExchange(CDataExchange* pDX) override;
    // The base initialisation, the About item of the system menu and the icons; the program's
    // own steps follow when it returns.
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    HICON m_hAppIcon;
};
