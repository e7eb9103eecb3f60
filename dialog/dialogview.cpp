/*
 * Shows the document's string and lets the user replace it through a modal dialog. The message map
 * routes the menu command to OnShowDialogs, which stores the accepted text in the document and
 * invalidates the window; the repaint then reads it back in OnDraw. The view keeps no copy of its
 * own, so the document's string is the state both methods share.
 */
#include "dialog/dialogview.h"

#include "dialog/dlg.h"
#include "dialog/resource.h"
#include "platform/ui/command_ids.h"

const CRuntimeClass CDialogView::classRecord{"CDialogView", &CView::classRecord,
                                             CreateObjectOf<CDialogView>};

CDialogView::CDialogView() = default;

CDialogView::~CDialogView() = default;

const MessageMap* CDialogView::GetMessageMap() const
{
    static const MessageMap map{
        CView::GetMessageMap(),
        {
            msg::Command(ID_FILE_PRINT, &CView::OnFilePrint),
            msg::Command(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint),
            msg::Command(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview),
            msg::Command(ID_FILE_SHOW_DIALOGS, &CDialogView::OnShowDialogs),
        },
    };
    return &map;
}

BOOL CDialogView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CView::PreCreateWindow(cs);
}

void CDialogView::OnDraw(CDC* pDC)
{
    CDialogDoc* pDoc = GetDocument();
    ::AssertValid(pDoc);
    if (!pDoc) return;
    pDC->TextOut(0, 0, pDoc->m_strText);
}

BOOL CDialogView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CDialogView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CDialogView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CDialogView::AssertValid() const
{
    CView::AssertValid();
}

void CDialogView::Dump(CDumpContext& dc) const
{
    CView::Dump(dc);
}

void CDialogView::OnShowDialogs()
{
    CDlg dlg;
    // Any result other than IDOK leaves the document and the window as they were.
    if (dlg.DoModal() == IDOK) {
        CDialogDoc* pDoc = GetDocument();
        ::AssertValid(pDoc);
        if (!pDoc) return;
        // The dialog object outlives its window, so the text that CDlg::OnOK took is still in the
        // member here.
        pDoc->m_strText = dlg.m_strEdit;
        Invalidate(TRUE);
    }
}
