#include "platform/docview/document_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/docview/desktop_recent_files.h"
#include "platform/docview/document.h"
#include "platform/docview/print_job.h"
#include "platform/docview/print_preview.h"
#include "platform/docview/print_setup.h"
#include "platform/docview/printing_module_loader.h"
#include "platform/docview/view.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/program_options.h"
#include "platform/ui/qt/modal_owner.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/winapp.h"

const CRuntimeClass DocumentManager::classRecord{"DocumentManager", &CCmdTarget::classRecord};

DocumentManager::DocumentManager(CWinApp& app) : m_app(app) {}

DocumentManager::~DocumentManager() = default;

DocumentManager& DocumentManager::Of(CWinApp& app)
{
    if (auto* manager = dynamic_cast<DocumentManager*>(app.m_pDocManager.get())) return *manager;
    app.m_pDocManager = std::make_unique<DocumentManager>(app);
    return static_cast<DocumentManager&>(*app.m_pDocManager);
}

const MessageMap* DocumentManager::GetMessageMap() const
{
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
    if (pTemplate) m_templates.push_back(std::move(pTemplate));
}

void DocumentManager::LoadStdProfileSettings(int nMaxMRU)
{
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

namespace {
// The file a name leads to: absolute, with its links followed while the file is there.
QString ResolvedPath(const QFileInfo& info)
{
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The document open for the file that resolved names, also under another name of it.
CDocument* FindOpenDocument(const std::vector<std::unique_ptr<CDocTemplate>>& templates,
                            const QString& resolved)
{
    for (const auto& docTemplate : templates) {
        CDocument* document = docTemplate->GetOnlyDocument();
        if (document && !document->GetPathName().IsEmpty() &&
            ResolvedPath(QFileInfo(qt_bridge::ToQt(document->GetPathName()))) == resolved)
            return document;
    }
    return nullptr;
}

void Activate(CDocument* pDoc)
{
    if (pDoc->GetViews().empty()) return;
    CView* view = pDoc->GetViews().front();
    QWidget* widget = qt_bridge::WidgetOf(view->m_hWnd);
    if (!widget) return;
    widget->window()->raise();
    widget->window()->activateWindow();
    // A view that something else stands in for (the print preview) leaves the keyboard there.
    if (widget->isVisible()) view->SetFocus();
}
}  // namespace

void DocumentManager::ReportUnusableName(const std::string& name) const
{
    // Said in Unicode: the code page cannot spell the name, which is why it is refused.
    QMessageBox box(QMessageBox::Warning, qt_bridge::ToQt(m_app.m_strAppName),
                    QString("%1\nThis file name cannot be used.").arg(QString::fromStdString(name)),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

CDocTemplate::Outcome DocumentManager::Open(LPCTSTR lpszFileName, CDocument** ppDoc)
{
    *ppDoc = nullptr;
    if (m_templates.empty()) return CDocTemplate::Outcome::failed;
    if (!lpszFileName) return m_templates.front()->OpenDocument(nullptr, TRUE, ppDoc);
    // The name is converted once; a name relative to the working directory names the file there.
    const QFileInfo file(qt_bridge::ToQt(lpszFileName));
    // The document that is open for the file is shown, not read again: reading it would throw
    // away what was typed into it since.
    if (CDocument* open = FindOpenDocument(m_templates, ResolvedPath(file))) {
        Activate(open);
        *ppDoc = open;
        return CDocTemplate::Outcome::opened;
    }
    const CString path = qt_bridge::FromQt(file.absoluteFilePath());
    return m_templates.front()->OpenDocument(path, TRUE, ppDoc);
}

CDocument* DocumentManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    CDocument* document = nullptr;
    Open(lpszFileName, &document);
    return document;
}

void DocumentManager::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList) m_pRecentFileList->Add(lpszPathName);
    const QString command = QString::fromStdString(
        RegisteredProgramIdentity(
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString())
            .command);
    // A list that cannot be read or written stays as it is, and the program goes on.
    desktop_recent_files::Add(desktop_recent_files::ListPath(), qt_bridge::ToQt(lpszPathName),
                              {command, command + " %f"});
}

printing::SharedPrinter& DocumentManager::Printer()
{
    if (!m_pPrinter) m_pPrinter = std::make_unique<printing::SharedPrinter>();
    return *m_pPrinter;
}

void DocumentManager::OnFileNew()
{
    if (m_templates.empty()) return;
    CDocument* document = nullptr;
    m_templates.front()->OpenDocument(nullptr, TRUE, &document);
}

void DocumentManager::OnFileOpen()
{
    // The document type names no filter: the dialog shows every file.
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    if (dialog.DoModal() != IDOK) return;
    OpenDocumentFile(dialog.GetPathName());
}

void DocumentManager::OnFilePrintSetup()
{
    printing::Printer* printer = Printer().printer.get();
    if (!printer) {
        printing::ExplainUnavailable();
        return;
    }
    const ModalOwner owner(
        qt_bridge::WidgetOf(m_app.m_pMainWnd ? m_app.m_pMainWnd->m_hWnd : nullptr));
    const bool changed =
        printing::SetUpPrinter(*printer, owner.widget() ? owner.widget()->window() : nullptr);
    // A preview up shows the pages on the printer as it is now set up.
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_app.m_pMainWnd); changed && frame)
        printing::RedrawPreview(*frame);
}

BOOL DocumentManager::SaveAllModified()
{
    for (const auto& docTemplate : m_templates) {
        if (!docTemplate->SaveAllModified()) return FALSE;
    }
    return TRUE;
}

void DocumentManager::CloseAllDocuments(BOOL bEndSession)
{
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
    const int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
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
