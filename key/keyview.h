#pragma once
// CKeyView: appends every typed character to the document's text and draws the whole text
// centred in the client area, so the line grows to both sides.
#include "key/keydoc.h"
#include "platform/docview/view.h"

class CKeyView : public CView {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CKeyView();
    ~CKeyView() override;

    CKeyDoc* GetDocument() const { return GetDocumentAs<CKeyDoc>(); }

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
    const MessageMap* GetMessageMap() const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
};
