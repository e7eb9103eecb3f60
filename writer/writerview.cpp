/*
 * Turns keystrokes into document text and paints it. The message map routes WM_CHAR to OnChar,
 * which changes the document's string and invalidates the window; the repaint then reaches OnDraw,
 * which reads the string back. The view keeps no copy of its own.
 */
#include "writer/writerview.h"

#include "platform/ui/command_ids.h"

const CRuntimeClass CWriterView::classRecord{"CWriterView", &CView::classRecord,
                                             CreateObjectOf<CWriterView>};

CWriterView::CWriterView() = default;

CWriterView::~CWriterView() = default;

const MessageMap* CWriterView::GetMessageMap() const
{
    // Static, so the returned address stays valid after the call.
    static const MessageMap map{
        CView::GetMessageMap(),
        {
            msg::Command(ID_FILE_PRINT, &CView::OnFilePrint),
            msg::Command(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint),
            msg::Command(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview),
            msg::On<WM_CHAR>(&CWriterView::OnChar),
        },
    };
    return &map;
}

BOOL CWriterView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CView::PreCreateWindow(cs);
}

void CWriterView::OnDraw(CDC* pDC)
{
    CWriterDoc* pDoc = GetDocument();
    ::AssertValid(pDoc);
    if (!pDoc) return;
    pDC->TextOut(0, 0, pDoc->m_strText);
}

BOOL CWriterView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CWriterView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CWriterView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CWriterView::AssertValid() const
{
    CView::AssertValid();
}

void CWriterView::Dump(CDumpContext& dc) const
{
    CView::Dump(dc);
}

void CWriterView::OnChar(UINT nChar, UINT, UINT)
{
    CWriterDoc* pDoc = GetDocument();
    ::AssertValid(pDoc);
    if (!pDoc) return;

    // The mask keeps the low 8 bits: 0x141 and 0x41 both append 'A'.
    pDoc->m_strText += static_cast<char>(nChar & 0xFF);
    pDoc->SetModifiedFlag();
    // TRUE erases the background before the repaint.
    Invalidate(TRUE);
}
