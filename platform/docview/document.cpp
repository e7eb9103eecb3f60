#include "platform/docview/document.h"

#include <algorithm>
#include <memory>
#include <new>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/docview/doc_template.h"
#include "platform/docview/document_manager.h"
#include "platform/docview/view.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/winapp.h"

namespace {
// Tells the user why a file could not be read or written; the exception names the file.
void ReportFailure(const CException& e)
{
    AppMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONWARNING);
}

void ReportOutOfMemory()
{
    AppMessageBox("There is not enough memory to finish the operation.", MB_OK | MB_ICONWARNING);
}

// Like every other reason a file does not open, the lack of memory names the file.
void ReportOutOfMemoryOpening(LPCTSTR lpszPathName)
{
    AppMessageBox(CString("Cannot open the file ") + lpszPathName +
                      ": there is not enough memory to read it.",
                  MB_OK | MB_ICONWARNING);
}
}  // namespace

const CRuntimeClass CDocument::classRecord{"CDocument", &CCmdTarget::classRecord};

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // A document deleted while views still show it leaves them without one.
    for (CView* view : m_viewList)
        view->m_pDocument = nullptr;
}

const MessageMap* CDocument::GetMessageMap() const
{
    static const MessageMap map{
        CCmdTarget::GetMessageMap(),
        {
            msg::Command(ID_FILE_SAVE, &CDocument::OnFileSave),
            msg::Command(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs),
        },
    };
    return &map;
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameTitles();
}

void CDocument::AddView(CView* pView)
{
    if (std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end()) return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    const auto found = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (found == m_viewList.end()) return;
    m_viewList.erase(found);
    pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A view may leave the document while it updates itself.
    const std::vector<CView*> views = m_viewList;
    for (CView* view : views) {
        if (view != pSender) view->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::UpdateFrameTitles() const
{
    for (CView* view : m_viewList) {
        if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(m_strTitle);
    }
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    const BOOL wasModified = IsModified();
    try {
        CFile file(lpszPathName, CFile::modeRead);
        // The file is read first into a fresh document of the same class, which is then
        // dropped: only a file that reads whole takes the place of the document's contents, so
        // that a damaged one leaves the document as it was, also one that empties itself in
        // DeleteContents. A class that cannot be made by its run-time class is read once.
        if (const CRuntimeClass* cls = GetRuntimeClass(); cls->m_pfnCreateObject) {
            const std::unique_ptr<CObject> fresh(cls->CreateObject());
            CArchive trialArchive(&file, CArchive::load);
            static_cast<CDocument*>(fresh.get())->Serialize(trialArchive);
            trialArchive.Close();
            file.Seek(0, CFile::begin);
        }
        CArchive loadArchive(&file, CArchive::load);
        DeleteContents();
        Serialize(loadArchive);
        loadArchive.Close();
    } catch (const CMemoryException&) {
        SetModifiedFlag(wasModified);
        ReportOutOfMemoryOpening(lpszPathName);
        return FALSE;
    } catch (const CException& e) {
        SetModifiedFlag(wasModified);
        ReportFailure(e);
        return FALSE;
    } catch (const std::bad_alloc&) {
        SetModifiedFlag(wasModified);
        ReportOutOfMemoryOpening(lpszPathName);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    try {
        // The file is written to a temporary one that takes its place only when it is whole.
        CFile file(lpszPathName, CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
        CArchive saveArchive(&file, CArchive::store);
        Serialize(saveArchive);
        saveArchive.Close();
        file.Close();
    } catch (const CException& e) {
        ReportFailure(e);
        return FALSE;
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // The frames go first: their views leave the document as their windows are destroyed.
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_viewList) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    for (CFrameWnd* frame : frames)
        frame->DestroyWindow();
    DeleteContents();
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);  // deletes this document
}

BOOL CDocument::SaveModified()
{
    if (!IsModified()) return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    if (name.IsEmpty()) name = "Untitled";
    const CString question = "Save changes to " + name + "?";
    switch (AppMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            return DoFileSave();
        case IDNO:
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL CDocument::DoFileSave()
{
    return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString(), FALSE);
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString path = lpszPathName ? lpszPathName : "";
    if (path.IsEmpty() || bReplace) {
        CString extension;
        if (m_pDocTemplate) m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt);
        const CString proposed = path.IsEmpty() ? m_strTitle : path;
        CFileDialog dialog(FALSE, extension.IsEmpty() ? nullptr : extension.GetString(), proposed,
                           OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        if (dialog.DoModal() != IDOK) return FALSE;
        path = dialog.GetPathName();
    }
    if (!OnSaveDocument(path)) return FALSE;
    // Saved under a name of its own: the document now has that file.
    if (bReplace || m_strPathName.IsEmpty()) SetPathName(path);
    return TRUE;
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}
