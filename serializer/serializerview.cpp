/*
 * Connects the keyboard, the screen and the printer with the document's record. OnChar appends a
 * byte to m_data and invalidates the window, and the repaint then reaches OnDraw, which lets the
 * record draw itself on whatever device context it is given. Print and preview commands go to the
 * base class.
 */
#include "serializer/serializerview.h"

#include "platform/ui/command_ids.h"

const CRuntimeClass CSerializerView::classRecord{"CSerializerView", &CView::classRecord,
                                                 CreateObjectOf<CSerializerView>};

CSerializerView::CSerializerView() = default;

CSerializerView::~CSerializerView() = default;

const MessageMap* CSerializerView::GetMessageMap() const
{
    static const MessageMap map{
        CView::GetMessageMap(),
        {
            msg::Command(ID_FILE_PRINT, &CView::OnFilePrint),
            msg::Command(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint),
            msg::Command(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview),
            msg::On<WM_CHAR>(&CSerializerView::OnChar),
        },
    };
    return &map;
}

BOOL CSerializerView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CView::PreCreateWindow(cs);
}

void CSerializerView::OnDraw(CDC* pDC)
{
    CSerializerDoc* pDoc = GetDocument();
    ::AssertValid(pDoc);
    if (!pDoc) return;
    pDoc->m_data.Draw(pDC);
}

BOOL CSerializerView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CSerializerView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CSerializerView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CSerializerView::AssertValid() const
{
    CView::AssertValid();
}

void CSerializerView::Dump(CDumpContext& dc) const
{
    CView::Dump(dc);
}

void CSerializerView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CSerializerDoc* pDoc = GetDocument();
    ::AssertValid(pDoc);
    if (!pDoc) return;

    // Only the low byte is kept, because the record holds code page characters: 0xCF stays one
    // byte, stored as it is.
    CString character(static_cast<char>(nChar & 0xFF));
    pDoc->m_data.AddText(character);
    // Without this the new character would stay unseen until something else caused a repaint.
    Invalidate(TRUE);

    CView::OnChar(nChar, nRepCnt, nFlags);
}
