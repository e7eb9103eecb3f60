#pragma once
// CSliderDlg: a track bar from 1 to 100; the edit box shows where a drag let go of the thumb.
#include "platform/ui/slider_ctrl.h"
#include "shell/shelldlg.h"

class CSliderDlg : public CShellDialog {
public:
    explicit CSliderDlg(CWnd* pParent = nullptr);
    ~CSliderDlg() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    CSliderCtrl m_slider;
    CString m_strPos;
};
