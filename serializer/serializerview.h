#pragma once
// CSerializerView: shows the text of the document's record at the top-left corner and appends
// every typed character to it.
#include "platform/docview/view.h"
#include "serializer/serializerdoc.h"

class CSerializerView : public CView {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CSerializerView();
    ~CSerializerView() override;

    CSerializerDoc* GetDocument() const { return GetDocumentAs<CSerializerDoc>(); }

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
