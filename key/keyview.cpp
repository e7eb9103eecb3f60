/*
 * Shows the document's text centred in the view and appends typed characters to it. OnChar changes
 * the text in the document and invalidates the view; the repaint then reaches OnDraw, which
 * measures and places the text afresh. Printing goes through CView's handlers.
 */
#include "key/keyview.h"

#include "platform/ui/command_ids.h"

const CRuntimeClass CKeyView::classRecord{"CKeyView", &CView::classRecord,
                                          CreateObjectOf<CKeyView>};

CKeyView::CKeyView() = default;

CKeyView::~CKeyView() = default;

const MessageMap* CKeyView::GetMessageMap() const
{
    static const MessageMap map{
        CView::GetMessageMap(),
        {
            msg::Command(ID_FILE_PRINT, &CView::OnFilePrint),
            msg::Command(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint),
            msg::Command(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview),
            msg::On<WM_CHAR>(&CKeyView::OnChar),
        },
    };
    return &map;
}

BOOL CKeyView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CView::PreCreateWindow(cs);
}

void CKeyView::OnDraw(CDC* pDC)
{
    CKeyDoc* pDoc = GetDocument();
    ::AssertValid(pDoc);
    if (!pDoc) return;

    // The centre of the view's client area, also when the context is a printer's.
    CRect rect;
    GetClientRect(&rect);
    const int cx = rect.Width() / 2;
    const int cy = rect.Height() / 2;

    const CSize size = pDC->GetTextExtent(pDoc->m_strText);
    // Each half is truncated on its own: a width of 400 and a text of 33 give 200 - 16 = 184,
    // where (400 - 33) / 2 would give 183. Text wider than the view gets a negative x and is cut
    // at both ends.
    const int x = cx - size.cx / 2;
    const int y = cy - size.cy / 2;
    pDC->TextOut(x, y, pDoc->m_strText);
}

BOOL CKeyView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CKeyView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CKeyView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CKeyView::AssertValid() const
{
    CView::AssertValid();
}

void CKeyView::Dump(CDumpContext& dc) const
{
    CView::Dump(dc);
}

void CKeyView::OnChar(UINT nChar, UINT, UINT)
{
    CKeyDoc* pDoc = GetDocument();
    ::AssertValid(pDoc);
    if (!pDoc) return;

    // Keeps the low byte only, as the text holds one byte per character.
    pDoc->m_strText += static_cast<char>(nChar & 0xFF);
    Invalidate(TRUE);
}
