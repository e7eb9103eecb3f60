#pragma once
// CFrameWnd: a main window with a menu, accelerator keys, control bars along its edges and one
// pane, the child window with IDW_PANE_FIRST, which always fills what the bars leave free.
// Commands of the menu, the keys and the bars go through OnCmdMsg; a frame offers them to its
// active view, to itself, then to the application. Before a menu opens and whenever the program is
// idle, each item and button is enabled only while the routing chain handles its command. The frame
// deletes itself when its window is destroyed; when it was the application's main window, the
// message loop ends with it.
#include <cstdint>
#include <memory>

#include "platform/ui/control_bar.h"
#include "platform/ui/wnd.h"

class CMenu;

// Frame style: put the active document's title into the caption.
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

class CFrameWnd : public CWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CFrameWnd();
    ~CFrameWnd() override;

    // Where a new frame appears: the desktop's choice of position and size.
    static const CRect rectDefault;

    // Creates the frame from resource nIDResource: its title (the first line of the string),
    // menu, accelerator table and icon. FALSE when the window cannot be created; the frame
    // object has then deleted itself.
    virtual BOOL LoadFrame(UINT nIDResource,
                           DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra,
                  const MessageEntry** pFound = nullptr) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CMenu* GetMenu() const { return m_pMenu.get(); }

    // The view that takes the frame's keyboard focus and sees its commands first; null when
    // there is none. With bNotify the view gets the focus at once.
    void SetActiveView(CWnd* pViewNew, BOOL bNotify = TRUE);
    CWnd* GetActiveView() const { return m_pViewActive; }
    // The caption for the document called lpszDocName: "notes - Serializer" when the frame
    // adds the document's title (FWS_ADDTOTITLE), the frame's own title otherwise.
    void OnUpdateFrameTitle(LPCTSTR lpszDocName);

    // Docking: the edges of the frame that take bars (CBRS_ALIGN_*), and a bar docked along the
    // edge its alignment names, or along the edge nDockBarID (IDW_DOCKBAR_*) names.
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, const RECT* lpRect = nullptr);
    CControlBar* GetControlBar(UINT nID) const;
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // Lays the bars along their edges and the pane over what they leave.
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    // The message pane of the status bar: a text, or the first line of string nID (empty when
    // there is no such string).
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // What the menu and the bars tell the frame: a pop-up is about to open, an item is
    // highlighted (0 when none is), a menu has closed.
    void OnInitMenuPopup(CMenu* pPopupMenu);
    void OnMenuSelect(UINT nItemID);
    void OnExitMenuLoop();
    // The idle update: the prompt or "Ready" in the message pane, each bar's elements. FALSE
    // when nothing the bars show can have changed since the last one, which it then skips.
    BOOL OnIdleUpdateCmdUI();

    void PostNcDestroy() override;
    const MessageMap* GetMessageMap() const override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Creates the frame's client: the view that the creation context names, as its pane.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // A new view of the context's class in the frame, with child identifier nID; null when it
    // cannot be made or created.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = IDW_PANE_FIRST);
    void OnSetFocus(CWnd* pOldWnd);
    // Closing the main frame asks about its documents first; the user may cancel.
    void OnClose();
    void OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    CString m_strTitle;
    UINT m_nIDHelp = 0;  // the resource the frame was loaded from

private:
    std::unique_ptr<CMenu> m_pMenu;
    CWnd* m_pViewActive = nullptr;
    DWORD m_dwDockStyle = 0;
    UINT m_nIDTracking;                 // the string the message pane should show
    UINT m_nIDLastMessage;              // the string it shows
    std::uint64_t m_nChangesShown = 0;  // what the bars' elements show is as of these changes
};
