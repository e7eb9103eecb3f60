#pragma once
// CView: a window in a frame that shows a document. It paints by OnDraw, which printing and the
// print preview call too with the printer's device context; it hears of the document's changes
// through OnUpdate; it passes the commands it does not take on to its document. The view is
// its frame's pane, takes the keyboard, and gets WM_CHAR for every typed character, Tab, Enter,
// Backspace and Escape included.
#include "platform/core/object.h"
#include "platform/docview/document.h"
#include "platform/docview/print_info.h"
#include "platform/ui/dc.h"
#include "platform/ui/wnd.h"

class CFrameWnd;

class CView : public CWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // The frame that the view is the pane of.
    CFrameWnd* GetParentFrame() const;

    // Draws the document; the paint, the printer and the preview all come here.
    virtual void OnDraw(CDC* pDC) = 0;
    // The document changed (pSender made the change): the default repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The view is about to show a document that was made new or opened.
    virtual void OnInitialUpdate();
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    // Printing, in the order a print job calls them: OnPreparePrinting (the default answers
    // TRUE; views call DoPreparePrinting there), OnBeginPrinting, for each page OnPrepareDC and
    // OnPrint (which draws through OnDraw), and OnEndPrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Shows the Print dialog, unless the job is direct or for the preview. FALSE when the user
    // cancels it.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The view's own map, then its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra,
                  const MessageEntry** pFound = nullptr) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    const MessageMap* GetMessageMap() const override;

    // The standard print commands: Print (with the Print dialog), Print without it, Print
    // Preview.
    void OnFilePrint();
    void OnFilePrintPreview();

protected:
    // The document as the program's own class; debug builds check that it is one.
    template <typename Doc>
    Doc* GetDocumentAs() const
    {
        Assert(!m_pDocument || m_pDocument->IsKindOf(RuntimeClass<Doc>()));
        return static_cast<Doc*>(m_pDocument);
    }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();

    CDocument* m_pDocument = nullptr;

private:
    friend class CDocument;  // which sets and clears m_pDocument as the view joins and leaves

    UINT m_nCommandInFlight = 0;  // the command being routed through the view
};
