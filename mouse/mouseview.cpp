/*
 * Shows the document's text from the last clicked point, with a caret behind it. OnChar and
 * OnLButtonDown only change state and invalidate the window; OnDraw then places both text and
 * caret from that state.
 */
#include "mouse/mouseview.h"

#include "platform/ui/command_ids.h"

const CRuntimeClass CMouseView::classRecord{"CMouseView", &CView::classRecord,
                                            CreateObjectOf<CMouseView>};

CMouseView::CMouseView() : m_ptCaret(0, 0), m_nClickX(0), m_nClickY(0) {}

CMouseView::~CMouseView() = default;

const MessageMap* CMouseView::GetMessageMap() const
{
    static const MessageMap map{
        CView::GetMessageMap(),
        {
            msg::Command(ID_FILE_PRINT, &CView::OnFilePrint),
            msg::Command(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint),
            msg::Command(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview),
            msg::On<WM_CHAR>(&CMouseView::OnChar),
            msg::On<WM_LBUTTONDOWN>(&CMouseView::OnLButtonDown),
        },
    };
    return &map;
}

BOOL CMouseView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CView::PreCreateWindow(cs);
}

void CMouseView::OnDraw(CDC* pDC)
{
    CMouseDoc* pDoc = GetDocument();
    ::AssertValid(pDoc);
    if (!pDoc) return;

    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const CSize size = pDC->GetTextExtent(pDoc->m_strText);

    // Made anew at each draw, so its size follows the current font. The width is a whole-number
    // division: an average of 16 gives 2, while 7 gives 0, which stands for the system's default
    // width. A new caret stays hidden until ShowCaret.
    CreateSolidCaret(tm.tmAveCharWidth / 8, tm.tmHeight);
    m_ptCaret.x = m_nClickX + size.cx;
    m_ptCaret.y = m_nClickY;
    SetCaretPos(m_ptCaret);
    ShowCaret();

    pDC->TextOut(m_nClickX, m_nClickY, pDoc->m_strText);
}

BOOL CMouseView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CMouseView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CMouseView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CMouseView::AssertValid() const
{
    CView::AssertValid();
}

void CMouseView::Dump(CDumpContext& dc) const
{
    CView::Dump(dc);
}

void CMouseView::OnChar(UINT nChar, UINT, UINT)
{
    CMouseDoc* pDoc = GetDocument();
    ::AssertValid(pDoc);
    if (!pDoc) return;

    // The text holds one byte per character, so the low byte is kept. Control characters such as
    // backspace are appended too.
    pDoc->m_strText += static_cast<char>(nChar & 0xFF);
    Invalidate(TRUE);
}

void CMouseView::OnLButtonDown(UINT, CPoint point)
{
    m_nClickX = point.x;
    m_nClickY = point.y;

    CMouseDoc* pDoc = GetDocument();
    ::AssertValid(pDoc);
    if (!pDoc) return;

    pDoc->m_strText.Empty();
    // Repaints the whole client area, as the old text may lie far from the new point.
    Invalidate(TRUE);
}
