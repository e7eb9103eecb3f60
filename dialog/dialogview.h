#pragma once
// CDialogView: shows the document's text at the top-left corner; its command "Show Dialogs"
// runs the modal dialog CDlg and, on OK, makes the dialog's text the document's.
#include "dialog/dialogdoc.h"
#include "platform/docview/view.h"

class CDialogView : public CView {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CDialogView();
    ~CDialogView() override;

    CDialogDoc* GetDocument() const { return GetDocumentAs<CDialogDoc>(); }

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
    const MessageMap* GetMessageMap() const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    void OnShowDialogs();
};
