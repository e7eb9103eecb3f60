/*
 * Connects a window to its document: the view joins the document as its window is created and
 * leaves it when the window is destroyed. Painting and printing both end in OnDraw, and a change
 * to the document comes in through OnUpdate, which invalidates the window so that a later WM_PAINT
 * draws it again. Commands go through the view's own message map first and then to the document.
 * The print commands collect their settings in a CPrintInfo, ask OnPreparePrinting, and pass the
 * job to the printing functions.
 */
#include "platform/docview/view.h"

#include "platform/docview/qt/print_job.h"
#include "platform/docview/qt/print_preview.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/create_context.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/window_classes.h"

const CRuntimeClass CView::classRecord{"CView", &CWnd::classRecord};

CView::CView() = default;

CView::~CView()
{
    // Covers a view that goes without WM_DESTROY; after OnDestroy the document has already cleared
    // m_pDocument.
    if (m_pDocument) m_pDocument->RemoveView(this);
}

const MessageMap* CView::GetMessageMap() const
{
    static const MessageMap map{
        CWnd::GetMessageMap(),
        {
            msg::On<WM_CREATE>(&CView::OnCreate),
            msg::On<WM_DESTROY>(&CView::OnDestroy),
            msg::On<WM_PAINT>(&CView::OnPaint),
        },
    };
    return &map;
}

CFrameWnd* CView::GetParentFrame() const
{
    // Climbs through all parents, since the view may sit in other windows inside the frame; null
    // when no parent is a frame.
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent)) return frame;
    }
    return nullptr;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A class name that a derived view has already set is kept.
    if (!cs.lpszClass) {
        cs.lpszClass =
            PlainWindowClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadStandardCursor(IDC_ARROW),
                             ClassBrush(COLOR_WINDOW + 1));
    }
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The view joins the document only after the base handling has succeeded, so a failed creation
    // leaves no view in the document's list. Without a create context the view has no document.
    if (Default() == -1) return -1;
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    // The frame and the document are still there to leave.
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    if (m_pDocument) m_pDocument->RemoveView(this);
    Default();
}

void CView::PostNcDestroy()
{
    // Views are made by their frame from their run-time class and go with their window.
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

LRESULT CView::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A view does nothing with keys by itself: Tab stays a character for the view instead of
    // moving the focus out of it.
    if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR) return 0;
    return CWnd::DefWindowProc(message, wParam, lParam);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, const MessageEntry** pFound)
{
    // A handler may route another command through this view before it returns, so the outer ID is
    // saved and put back. OnFilePrint reads the member to tell which command called it.
    const UINT outer = m_nCommandInFlight;
    m_nCommandInFlight = nID;
    BOOL handled = CWnd::OnCmdMsg(nID, nCode, pExtra, pFound);
    m_nCommandInFlight = outer;
    if (!handled && m_pDocument) handled = m_pDocument->OnCmdMsg(nID, nCode, pExtra, pFound);
    return handled;
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnInitialUpdate()
{
    // No sender and no hint stand for a change of everything, so an override of OnUpdate also
    // serves the first display.
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    return printing::PreparePrinter(*this, *pInfo);
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    info.m_bDirect = m_nCommandInFlight == ID_FILE_PRINT_DIRECT;
    // FALSE, as when the user cancels the Print dialog, ends the job before any page is drawn.
    if (!OnPreparePrinting(&info)) return;
    printing::PrintPages(*this, info);
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    // Set before OnPreparePrinting, because DoPreparePrinting shows no dialog for a preview.
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info)) return;
    printing::StartPreview(*this, info);
}
