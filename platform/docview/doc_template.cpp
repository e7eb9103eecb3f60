/*
 * Makes a document, its frame and its view from run-time classes and ties them together, for
 * programs that keep a single document. OpenDocument settles what happens to a document already
 * held, makes whatever is still missing, fills the document with new or file data, and lets the
 * views show it last. The held document is owned through m_pOnlyDoc, and closing it comes back
 * through RemoveDocument, which deletes it.
 */
#include "platform/docview/doc_template.h"

#include "platform/core/diagnostics.h"
#include "platform/docview/document.h"
#include "platform/docview/qt/print_preview.h"
#include "platform/docview/view.h"
#include "platform/ui/create_context.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/winapp.h"

const CRuntimeClass CDocTemplate::classRecord{"CDocTemplate", &CCmdTarget::classRecord};
const CRuntimeClass CSingleDocTemplate::classRecord{"CSingleDocTemplate",
                                                    &CDocTemplate::classRecord};

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                           const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass)
{
    // Loaded once here; GetDocString cuts its fields out of this copy at every call.
    m_strDocStrings.LoadString(nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    // The fields are separated by line feeds; a missing field is empty.
    int start = 0;
    // With "Main\nDoc\n\nText", docName (1) takes one step: the line feed at 4 gives start 5, the
    // next one is at 8, and Mid(5, 3) yields "Doc". For fileNewName (2), start and end are both 9,
    // so the field is empty and the result is FALSE.
    for (int field = 0; field < index; ++field) {
        const int lineFeed = m_strDocStrings.Find('\n', start);
        if (lineFeed < 0) {
            rString.Empty();
            return FALSE;
        }
        start = lineFeed + 1;
    }
    // The last field has no line feed after it; end is then negative and the rest of the string is
    // taken.
    const int end = m_strDocStrings.Find('\n', start);
    rString =
        m_strDocStrings.Mid(start, end < 0 ? m_strDocStrings.GetLength() - start : end - start);
    return !rString.IsEmpty();
}

CDocument* CDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* document = nullptr;
    // Cancelled and failed both become null here; a caller that must tell them apart calls
    // OpenDocument.
    return OpenDocument(lpszPathName, bMakeVisible, &document) == Outcome::opened ? document
                                                                                  : nullptr;
}

void CDocTemplate::InitDocument(CDocument* pDoc) const
{
    // The document keeps a non-const pointer because closing it calls RemoveDocument on the
    // template.
    pDoc->m_pDocTemplate = const_cast<CDocTemplate*>(this);
}

void CDocTemplate::SetDefaultTitle(CDocument* pDoc) const
{
    CString title;
    if (!GetDocString(title, docName)) title = "Untitled";
    pDoc->SetTitle(title);
}

CDocument* CDocTemplate::CreateNewDocument() const
{
    CObject* made = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    // The cast gives null for a missing class, a failed creation and an object of another type
    // alike, so one branch covers all three; deleting a null object does nothing.
    auto* document = dynamic_cast<CDocument*>(made);
    if (!document) {
        Trace("Failed to create the document\n");
        delete made;
        return nullptr;
    }
    InitDocument(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc) const
{
    CObject* made = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(made);
    if (!frame) {
        Trace("Failed to create the frame\n");
        delete made;
        return nullptr;
    }
    // The context hands the view class and the document to the frame while it loads.
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = const_cast<CDocTemplate*>(this);
    context.m_pCurrentFrame = frame;
    // A frame that cannot be created has deleted itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        Trace("Failed to load the frame\n");
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) const
{
    // Picks the first view, in the order of joining, that sits in this frame; a view that is
    // already active stays so.
    for (CView* view : pDoc->GetViews()) {
        if (view->GetParentFrame() == pFrame && !pFrame->GetActiveView())
            pFrame->SetActiveView(view, FALSE);
    }
    // A copy is walked, so a view that joins or leaves the document during its update does not
    // disturb the loop.
    const std::vector<CView*> views = pDoc->GetViews();
    for (CView* view : views)
        view->OnInitialUpdate();
    pFrame->OnUpdateFrameTitle(pDoc->GetTitle());
    if (bMakeVisible) {
        pFrame->ShowWindow(SW_SHOW);
        if (CWnd* view = pFrame->GetActiveView()) view->SetFocus();
    }
}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass,
                                       const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

// Defined here because the header only declares CDocument, while destroying m_pOnlyDoc needs the
// complete class.
CSingleDocTemplate::~CSingleDocTemplate() = default;

CDocTemplate::Outcome CSingleDocTemplate::OpenDocument(LPCTSTR lpszPathName, BOOL bMakeVisible,
                                                       CDocument** ppDoc)
{
    *ppDoc = nullptr;
    CDocument* document = m_pOnlyDoc.get();
    CFrameWnd* frame = nullptr;
    bool created = false;
    if (document) {
        // The one document is made new or read again. A preview of it goes first, as its Close
        // does, so that it never shows, nor prints, pages of a document that is no more.
        for (const CView* view : document->GetViews())
            printing::EndPreview(*view);
        // A change in it must not be lost unasked.
        if (!document->SaveModified()) return Outcome::cancelled;
        // A document without views leaves frame null, and a new frame is made for it below.
        if (!document->GetViews().empty()) frame = document->GetViews().front()->GetParentFrame();
    } else {
        document = CreateNewDocument();
        if (!document) return Outcome::failed;
        // Ownership is taken before the frame exists; created records that a later failure must
        // drop the document again, whereas a reused one is kept.
        m_pOnlyDoc.reset(document);
        created = true;
    }
    if (!frame) {
        frame = CreateNewFrame(document);
        if (!frame) {
            if (created) m_pOnlyDoc.reset();
            return Outcome::failed;
        }
        // The first frame of a program is its main window.
        if (CWinApp* app = CurrentApp(); app && !app->m_pMainWnd) app->m_pMainWnd = frame;
    }

    if (!lpszPathName) {
        // The default title is set before OnNewDocument, so an override can still choose its own;
        // the old one is kept to put back on failure.
        const CString oldTitle = document->GetTitle();
        SetDefaultTitle(document);
        if (!document->OnNewDocument()) {
            Trace("Failed to make the document new\n");
            if (created) {
                // The frame goes before the document, the same order as in
                // CDocument::OnCloseDocument.
                frame->DestroyWindow();
                m_pOnlyDoc.reset();
            } else {
                document->SetTitle(oldTitle);
            }
            return Outcome::failed;
        }
    } else {
        if (!document->OnOpenDocument(lpszPathName)) {
            // The user has been told; the document is as it was, or there is none.
            if (created) {
                frame->DestroyWindow();
                m_pOnlyDoc.reset();
            }
            return Outcome::failed;
        }
        // Set only after a successful read, so a failed open leaves the path and title of a reused
        // document alone.
        document->SetPathName(lpszPathName);
    }
    // The views are updated last, when the document already holds its data and title.
    InitialUpdateFrame(frame, document, bMakeVisible);
    *ppDoc = document;
    return Outcome::opened;
}

BOOL CSingleDocTemplate::SaveAllModified()
{
    return !m_pOnlyDoc || m_pOnlyDoc->SaveModified();
}

void CSingleDocTemplate::CloseAllDocuments(BOOL)
{
    // OnCloseDocument ends in RemoveDocument, which empties m_pOnlyDoc, so the document must not
    // be used after this call.
    if (m_pOnlyDoc) m_pOnlyDoc->OnCloseDocument();
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // A document that this template does not hold is ignored.
    if (pDoc == m_pOnlyDoc.get()) m_pOnlyDoc.reset();
}
