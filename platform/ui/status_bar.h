#pragma once
// CStatusBar: the bar along the bottom of a frame. Its panes come from an indicator table:
// ID_SEPARATOR is the message pane, which stretches over the free width; every other entry is an
// indicator whose text is the string of the same number, shown while the frame's routing chain
// enables it (the key indicators: while Caps Lock, Num Lock, Scroll Lock are on).
#include "platform/ui/control_bar.h"

class CStatusBar : public CControlBar {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CStatusBar();
    ~CStatusBar() override;

    // The bar's own way in; a window's general creation stays reachable beside it.
    using CControlBar::Create;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = IDW_STATUS_BAR);
    // Replaces the panes with one per entry of lpIDArray; FALSE when an indicator has no string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void SetPaneText(int nIndex, LPCTSTR lpszNewText);
    CString GetPaneText(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    struct Pane;
    std::vector<Pane> m_panes;
};
