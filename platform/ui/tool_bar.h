#pragma once
// CToolBar: a row of buttons with pictures from a tool-bar resource and its bitmap. A click
// sends the button's command to the frame; with CBRS_TOOLTIPS a button shows the second line of
// its command's string as tool tip, with CBRS_FLYBY the frame's message pane shows the first
// line while the mouse rests on it.
#include "platform/ui/control_bar.h"

inline constexpr DWORD TBSTYLE_FLAT = 0x0800;  // buttons without edges until the mouse is on them

class CToolBar : public CControlBar {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CToolBar();
    ~CToolBar() override;

    // Creates the bar along the edge its alignment names; rcBorders are extra margins.
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  const CRect& rcBorders = CRect(0, 0, 0, 0), UINT nID = IDW_TOOLBAR);
    // Takes the buttons of tool-bar resource nIDResource and their pictures from the bitmap of
    // the same number; FALSE when either is missing or the bitmap lacks pictures.
    BOOL LoadToolBar(UINT nIDResource);

    // Buttons and separators in order; a separator's command is 0.
    int GetCount() const;
    UINT GetItemID(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    DWORD m_dwCtrlStyle = 0;
};
