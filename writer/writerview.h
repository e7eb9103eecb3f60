#pragma once
// CWriterView: shows the document's text at the top-left corner, appends every typed character
// to it and marks the document modified.
#include "platform/docview/view.h"
#include "writer/writerdoc.h"

class CWriterView : public CView {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CWriterView();
    ~CWriterView() override;

    CWriterDoc* GetDocument() const { return GetDocumentAs<CWriterDoc>(); }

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
