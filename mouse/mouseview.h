#pragma once
// CMouseView: a left click chooses where the line of text starts and clears the text; typed
// characters are appended to it, and a caret stands right behind the last one.
#include "mouse/mousedoc.h"
#include "platform/docview/view.h"

class CMouseView : public CView {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CMouseView();
    ~CMouseView() override;

    CMouseDoc* GetDocument() const { return GetDocumentAs<CMouseDoc>(); }

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
    const MessageMap* GetMessageMap() const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // In client coordinates: where the caret was put last, and where the last left click was,
    // which is where the text starts.
    CPoint m_ptCaret;
    int m_nClickX;
    int m_nClickY;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
};
