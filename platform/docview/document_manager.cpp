/*
 * Carries out the application's document commands by passing them to the registered templates, and
 * keeps the recent-file list and a shared printer. Of attaches one manager to the application,
 * which owns it. Templates have to be added before New can do anything, and the recent-file list
 * exists only once LoadStdProfileSettings has run. File opening goes through Open, whose outcome
 * tells a cancelled command from a failed one.
 */
#include "platform/docview/document_manager.h"

#include "platform/docview/document.h"
#include "platform/docview/qt/print_job.h"
#include "platform/docview/view.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/winapp.h"

const CRuntimeClass DocumentManager::classRecord{"DocumentManager", &CCmdTarget::classRecord};

DocumentManager::DocumentManager(CWinApp& app) : m_app(app) {}

DocumentManager::~DocumentManager() = default;

DocumentManager& DocumentManager::Of(CWinApp& app)
{
    // A manager of another type fails the cast just as a missing one does, and is replaced by a
    // new one.
    if (auto* manager = dynamic_cast<DocumentManager*>(app.m_pDocManager.get())) return *manager;
    app.m_pDocManager = std::make_unique<DocumentManager>(app);
    return static_cast<DocumentManager&>(*app.m_pDocManager);
}

const MessageMap* DocumentManager::GetMessageMap() const
{
    // The map is built on the first call and chained to the base map. The update handler is tied
    // to the first recent-file ID alone, the open handler to the whole range.
    static const MessageMap map{
        AppDocuments::GetMessageMap(),
        {
            msg::UpdateCommandUI(ID_FILE_MRU_FILE1, &DocumentManager::OnUpdateRecentFileMenu),
            msg::CommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST,
                              &DocumentManager::OnOpenRecentFile),
        },
    };
    return &map;
}

void DocumentManager::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate)
{
    // Null is dropped here, so the loops over m_templates can use their entries unchecked. The
    // first template added is the one New uses.
    if (pTemplate) m_templates.push_back(std::move(pTemplate));
}

void DocumentManager::LoadStdProfileSettings(int nMaxMRU)
{
    // Until this has run the list is null, and the recent-file handlers and SaveSettings allow for
    // that.
    m_pRecentFileList =
        std::make_unique<CRecentFileList>(nMaxMRU, m_app.m_strRegistryKey, m_app.m_strAppName);
    m_pRecentFileList->ReadList();
}

void DocumentManager::ParseCommandLine(CCommandLineInfo& rCmdInfo) const
{
    rCmdInfo.ParseArguments(m_app.m_arguments);
}

BOOL DocumentManager::ProcessShellCommand(const CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            OnFileNew();
            // OnFileNew returns nothing, so the result is judged by whether there is a main
            // window.
            return m_app.m_pMainWnd != nullptr;
        case CCommandLineInfo::FileOpen:
            if (!rCmdInfo.FileNameIsAsTyped()) {
                ReportUnusableName(rCmdInfo.m_strTypedFileName);
                return FALSE;
            }
            return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    }
    return FALSE;
}

CDocument* DocumentManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    CDocument* document = nullptr;
    // The outcome is dropped: callers see null for cancelled and failed alike.
    Open(lpszFileName, &document);
    return document;
}

printing::SharedPrinter& DocumentManager::Printer()
{
    // Made on first use; later calls get the same printer.
    if (!m_pPrinter) m_pPrinter = std::make_unique<printing::SharedPrinter>();
    return *m_pPrinter;
}

void DocumentManager::OnFileNew()
{
    if (m_templates.empty()) return;
    CDocument* document = nullptr;
    // A null path asks the template for a new document.
    m_templates.front()->OpenDocument(nullptr, TRUE, &document);
}

void DocumentManager::OnFileOpen()
{
    // The document type names no filter: the dialog shows every file.
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    if (dialog.DoModal() != IDOK) return;
    OpenDocumentFile(dialog.GetPathName());
}

BOOL DocumentManager::SaveAllModified()
{
    for (const auto& docTemplate : m_templates) {
        // The first refusal stops the round; documents saved before it stay saved.
        if (!docTemplate->SaveAllModified()) return FALSE;
    }
    return TRUE;
}

void DocumentManager::CloseAllDocuments(BOOL bEndSession)
{
    // No question is asked here about unsaved changes; that is the work of SaveAllModified.
    for (const auto& docTemplate : m_templates)
        docTemplate->CloseAllDocuments(bEndSession);
}

void DocumentManager::SaveSettings()
{
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
}

void DocumentManager::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList) return;
    // The command's distance from the first ID is the entry's index: ID_FILE_MRU_FILE1 + 2 opens
    // entry 2, the third.
    const int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    // Held in a string of its own, since the path is still needed for the comparison after Open.
    const CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty()) return;
    CDocument* document = nullptr;
    // A file that could not be opened (it has gone, or is no document) leaves the list; a
    // command that the user cancelled at the save question leaves it as it was.
    if (Open(path, &document) == CDocTemplate::Outcome::failed) {
        for (int i = 0; i < m_pRecentFileList->GetCount(); ++i) {
            if ((*m_pRecentFileList)[i] == path) m_pRecentFileList->Remove(i);
        }
    }
}

void DocumentManager::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (!m_pRecentFileList) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}
