// The document manager where it meets Qt: file names resolved as Qt's file information has them,
// the window of a document shown again, the message for a name that cannot be used, the
// desktop's recently-used list, the Print Setup dialog over the main window. The File commands
// themselves are in document_manager.cpp.
#include "platform/docview/document_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/docview/document.h"
#include "platform/docview/qt/print_job.h"
#include "platform/docview/qt/print_preview.h"
#include "platform/docview/qt/print_setup.h"
#include "platform/docview/qt/printing_module_loader.h"
#include "platform/docview/view.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/qt/desktop_recent_files.h"
#include "platform/ui/qt/modal_owner.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/winapp.h"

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
    const QString typed = QString::fromStdString(name);
    QMessageBox box(QMessageBox::Warning, qt_bridge::ToQt(m_app.m_strAppName),
                    QString("%1\nThe name has characters that this program cannot store in a "
                            "file name: %2")
                        .arg(typed, qt_bridge::CharactersOutsideCodePage(typed)),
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

void DocumentManager::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList) m_pRecentFileList->Add(lpszPathName);
    desktop_recent_files::AddForThisProgram(qt_bridge::ToQt(lpszPathName), true);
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
