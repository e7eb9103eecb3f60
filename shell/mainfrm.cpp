#include "shell/mainfrm.h"

#include "platform/core/diagnostics.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/window_classes.h"
#include "shell/shell_resources.h"

namespace {
// The panes of the status bar: the message pane, then the key indicators.
const UINT indicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};
}  // namespace

const CRuntimeClass CMainFrame::classRecord{"CMainFrame", &CFrameWnd::classRecord,
                                            CreateObjectOf<CMainFrame>};

CMainFrame::CMainFrame() = default;

CMainFrame::CMainFrame(std::unique_ptr<CWnd> pChildView) : m_wndView(std::move(pChildView)) {}

CMainFrame::~CMainFrame() = default;

const MessageMap* CMainFrame::GetMessageMap() const
{
    static const MessageMap map{
        CFrameWnd::GetMessageMap(),
        {
            msg::On<WM_CREATE>(&CMainFrame::OnCreate),
            msg::On<WM_SETFOCUS>(&CMainFrame::OnSetFocus),
        },
    };
    return &map;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;

    if (m_wndView && !m_wndView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER,
                                        CRect(0, 0, 0, 0), this, IDW_PANE_FIRST, nullptr)) {
        Trace("Failed to create view window\n");
        return -1;
    }

    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                   CBRS_FLYBY | CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        Trace("Failed to create toolbar\n");
        return -1;
    }

    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(indicators, static_cast<int>(std::size(indicators)))) {
        Trace("Failed to create status bar\n");
        return -1;
    }

    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);

    return 0;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    if (m_wndView) {
        // The view draws the sunken edge around itself.
        cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
        cs.lpszClass = PlainWindowClass(0);
    }
    return TRUE;
}

void CMainFrame::AssertValid() const
{
    CFrameWnd::AssertValid();
}

void CMainFrame::Dump(CDumpContext& dc) const
{
    CFrameWnd::Dump(dc);
}

void CMainFrame::OnSetFocus(CWnd* pOldWnd)
{
    // A frame with a view of its own gives it the focus; otherwise the frame's active view
    // takes it.
    if (m_wndView) {
        m_wndView->SetFocus();
    } else {
        CFrameWnd::OnSetFocus(pOldWnd);
    }
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, const MessageEntry** pFound)
{
    // The view sees every command first; what it leaves goes the frame's usual way.
    if (m_wndView && m_wndView->OnCmdMsg(nID, nCode, pExtra, pFound)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pFound);
}
