#include "platform/ui/frame_wnd.h"

#include "platform/core/diagnostics.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/create_context.h"
#include "platform/ui/icons.h"
#include "platform/ui/idle_changes.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_trace.h"
#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/key_state.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/resources.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/virtual_keys.h"
#include "platform/ui/winapp.h"
#include "platform/ui/window_classes.h"

namespace {
// Code of WM_COMMAND for a command that comes from an accelerator key.
constexpr UINT kFromAccelerator = 1;
}  // namespace

const CRuntimeClass CFrameWnd::classRecord{"CFrameWnd", &CWnd::classRecord};
const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd() : m_nIDTracking(IDS_IDLEMESSAGE), m_nIDLastMessage(0) {}

CFrameWnd::~CFrameWnd() = default;

const MessageMap* CFrameWnd::GetMessageMap() const
{
    static const MessageMap map{
        CWnd::GetMessageMap(),
        {
            msg::On<WM_CREATE>(&CFrameWnd::OnCreate),
            msg::On<WM_SETFOCUS>(&CFrameWnd::OnSetFocus),
            msg::On<WM_CLOSE>(&CFrameWnd::OnClose),
            msg::UpdateCommandUI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu),
            msg::CommandRange(ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck),
            msg::UpdateCommandUI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu),
            msg::CommandRange(ID_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck),
            msg::UpdateCommandUI(ID_INDICATOR_CAPS, &CFrameWnd::OnUpdateKeyIndicator),
            msg::UpdateCommandUI(ID_INDICATOR_NUM, &CFrameWnd::OnUpdateKeyIndicator),
            msg::UpdateCommandUI(ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator),
        },
    };
    return &map;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString title;
    if (title.LoadString(nIDResource)) {
        const int lineEnd = title.Find('\n');
        m_strTitle = lineEnd < 0 ? title : title.Left(lineEnd);
    }
    if (!CreateEx(0, nullptr, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd, 0, pContext))
        return FALSE;  // the frame has deleted itself

    auto menu = std::make_unique<CMenu>();
    if (qt_bridge::IsFrameWindow(m_hWnd) && menu->LoadMenu(nIDResource)) {
        m_pMenu = std::move(menu);
        qt_bridge::BuildMenuBar(m_hWnd, m_pMenu.get());
    }
    if (const std::vector<ACCEL>* table = resources::FindAccelerators(nIDResource))
        qt_bridge::InstallAccelerators(m_hWnd, *table);
    if (HICON icon = LoadIconResource(nIDResource)) {
        SetIcon(icon, TRUE);
        SetIcon(icon, FALSE);
    }
    RecalcLayout();
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass) {
        cs.lpszClass = PlainWindowClass(CS_DBLCLKS, LoadStandardCursor(IDC_ARROW),
                                        ClassBrush(COLOR_WINDOW + 1));
    }
    // The client area between the bars has a sunken edge, unless a frame clears it.
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (Default() == -1) return -1;
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (context && !OnCreateClient(lpCreateStruct, context)) return -1;
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    return !pContext->m_pNewViewClass || CreateView(pContext) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* made = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(made);
    if (!view) {
        Trace("Failed to create view object\n");
        delete made;
        return nullptr;
    }
    // A view that fails to be created has deleted itself (PostNcDestroy).
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID,
                      pContext)) {
        Trace("Failed to create view window\n");
        return nullptr;
    }
    return view;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, const MessageEntry** pFound)
{
    // The active view first (it offers the command to its document in turn), then the frame
    // itself, then the application.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pFound)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pFound)) return TRUE;
    CWinApp* app = CurrentApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pFound);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (nCode != CN_COMMAND && nCode != kFromAccelerator) return CWnd::OnCommand(wParam, lParam);
    // A command whose item or button would be disabled does not run, whatever sent it.
    CCmdUI state(nID);
    state.DoUpdate(this, TRUE);
    if (state.m_bEnabled) OnCmdMsg(nID, CN_COMMAND, nullptr);
    return TRUE;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (!pBar) return;
    pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (!bDelay) RecalcLayout();
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    auto* statusBar = dynamic_cast<CStatusBar*>(GetControlBar(IDW_STATUS_BAR));
    if (statusBar) statusBar->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString message;
    GetMessageString(nID, message);
    SetMessageText(message);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CString prompt;
    if (!prompt.LoadString(nID)) {
        rMessage.Empty();
        return;
    }
    const int lineEnd = prompt.Find('\n');
    rMessage = lineEnd < 0 ? prompt : prompt.Left(lineEnd);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu)
{
    if (!pPopupMenu) return;
    // Not a message here, but traced as one: the menu's routing follows.
    if (message_trace::Tracing())
        message_trace::Received(*this, WM_INITMENUPOPUP, 0, pPopupMenu->GetMenuItemCount());
    const message_trace::Route route;
    for (UINT index = 0; index < pPopupMenu->GetMenuItemCount(); ++index) {
        CCmdUI state(pPopupMenu, index, pPopupMenu->GetMenuItemCount());
        // Separators and submenus answer nothing.
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1)) continue;
        state.DoUpdate(this, TRUE);
        // A handler that put items of its own in the item's place (or took it away) has
        // answered for them too: the update goes on after them.
        const UINT count = pPopupMenu->GetMenuItemCount();
        index = index + count - state.m_nIndexMax;
    }
}

void CFrameWnd::OnMenuSelect(UINT nItemID)
{
    m_nIDTracking = nItemID != 0 ? nItemID : IDS_IDLEMESSAGE;
    SetMessageText(m_nIDTracking);
    m_nIDLastMessage = m_nIDTracking;
}

void CFrameWnd::OnExitMenuLoop()
{
    OnMenuSelect(0);
}

BOOL CFrameWnd::OnIdleUpdateCmdUI()
{
    if (m_nIDTracking != m_nIDLastMessage) {
        SetMessageText(m_nIDTracking);
        m_nIDLastMessage = m_nIDTracking;
    }
    if (!idle_changes::SinceLast(m_nChangesShown)) return FALSE;
    for (CControlBar* bar : qt_bridge::ControlBarsOf(m_hWnd)) {
        if (bar->IsVisible()) bar->OnUpdateCmdUI(this, TRUE);
    }
    return TRUE;
}

void CFrameWnd::OnBarCheck(UINT nID)
{
    if (CControlBar* bar = GetControlBar(nID)) ShowControlBar(bar, !bar->IsVisible(), FALSE);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(bar->IsVisible());
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    const int key = pCmdUI->m_nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
                    : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                        : VK_SCROLL;
    pCmdUI->Enable(GetKeyState(key) & 1);
}

void CFrameWnd::SetActiveView(CWnd* pViewNew, BOOL bNotify)
{
    m_pViewActive = pViewNew;
    if (bNotify && pViewNew && IsWindowVisible()) pViewNew->SetFocus();
}

void CFrameWnd::OnSetFocus(CWnd*)
{
    // The keyboard belongs to the view in the frame, not to the frame around it.
    if (m_pViewActive) m_pViewActive->SetFocus();
}

void CFrameWnd::OnClose()
{
    CWinApp* app = CurrentApp();
    if (app && app->m_pMainWnd == this) {
        // Closing the main frame ends the program: the user may keep a changed document first.
        if (!app->SaveAllModified()) return;
        // Closing the documents closes their frames, this one among them.
        app->CloseAllDocuments(FALSE);
        if (app->m_pMainWnd != this) return;
    }
    DestroyWindow();
}

void CFrameWnd::OnUpdateFrameTitle(LPCTSTR lpszDocName)
{
    if ((GetStyle() & FWS_ADDTOTITLE) && lpszDocName && *lpszDocName) {
        SetWindowText(CString(lpszDocName) + " - " + m_strTitle);
    } else {
        SetWindowText(m_strTitle);
    }
}

void CFrameWnd::PostNcDestroy()
{
    // The main window gone, the program ends.
    if (CWinApp* app = CurrentApp(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    delete this;
}
