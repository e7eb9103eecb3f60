#pragma once
// CMainFrame: the main frame of the frame programs, with its status bar and tool bar. In the
// document/view programs the platform makes it from the document template and places the view.
// In Fractal it hosts its child view itself: the frame creates the view's window as its pane,
// gives it the keyboard focus and offers it every command first.
#include <memory>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tool_bar.h"

class CMainFrame : public CFrameWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    // A frame for the document/view programs.
    CMainFrame();
    // A frame that hosts pChildView (Fractal's CChildView) in its client area.
    explicit CMainFrame(std::unique_ptr<CWnd> pChildView);
    ~CMainFrame() override;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra,
                  const MessageEntry** pFound = nullptr) override;
    const MessageMap* GetMessageMap() const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSetFocus(CWnd* pOldWnd);

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    std::unique_ptr<CWnd> m_wndView;  // null in the document/view programs
};
