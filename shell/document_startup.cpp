/*
 * Brings up a document program's first window. The template is registered first, then the command
 * line decides which document it makes, and only then is the frame shown.
 */
#include "shell/document_startup.h"

#include <new>

#include "platform/docview/command_line_info.h"
#include "platform/docview/doc_template.h"
#include "platform/docview/document_manager.h"
#include "shell/mainfrm.h"
#include "shell/shell_resources.h"

BOOL document_startup::ShowDocument(CWinApp& app, const CRuntimeClass* pDocClass,
                                    const CRuntimeClass* pViewClass)
{
    DocumentManager& documents = DocumentManager::Of(app);
    documents.LoadStdProfileSettings(4);

    std::unique_ptr<CSingleDocTemplate> pDocTemplate;
    try {
        pDocTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, pDocClass,
                                                            RuntimeClass<CMainFrame>(), pViewClass);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    // Ownership passes to the manager, so pDocTemplate is empty from here on.
    documents.AddDocTemplate(std::move(pDocTemplate));

    CCommandLineInfo cmdInfo;
    documents.ParseCommandLine(cmdInfo);
    // Must succeed before m_pMainWnd is used below.
    if (!documents.ProcessShellCommand(cmdInfo)) return FALSE;

    app.m_pMainWnd->ShowWindow(SW_SHOW);
    app.m_pMainWnd->UpdateWindow();
    return TRUE;
}
