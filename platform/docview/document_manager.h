#pragma once
// The documents of an application: its templates, the File commands that act on all of them
// (New, Open, Print Setup, the recent files), the question before the program ends, and the
// start-up's shell command. Installed into the application by the start-up of a document/view
// program; the application owns it.
#include <memory>
#include <string>
#include <vector>

#include "platform/docview/command_line_info.h"
#include "platform/docview/doc_template.h"
#include "platform/docview/recent_file_list.h"
#include "platform/ui/app_documents.h"

class CWinApp;
namespace printing {
struct SharedPrinter;
}

class DocumentManager : public AppDocuments {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    explicit DocumentManager(CWinApp& app);
    ~DocumentManager() override;

    // The manager of app's documents, made and installed on first use.
    static DocumentManager& Of(CWinApp& app);

    void AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
    // The recent-file list of nMaxMRU entries, read from the settings.
    void LoadStdProfileSettings(int nMaxMRU);

    void ParseCommandLine(CCommandLineInfo& rCmdInfo) const;
    // Makes the new document or opens the file that the command line asks for. FALSE when that
    // fails: no main window then exists.
    BOOL ProcessShellCommand(const CCommandLineInfo& rCmdInfo);

    // Opens the file in the first template; null when cancelled or failed.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // Into the program's recent-file list and the desktop's list of recently used files.
    void AddToRecentFileList(LPCTSTR lpszPathName);
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }

    // The printer that Print Setup sets up and every print job starts from.
    printing::SharedPrinter& Printer();

    void OnFileNew() override;
    void OnFileOpen() override;
    void OnFilePrintSetup() override;
    BOOL SaveAllModified() override;
    void CloseAllDocuments(BOOL bEndSession) override;
    void SaveSettings() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

private:
    // Tells that the command line names a file that the program's text cannot spell.
    void ReportUnusableName(const std::string& name) const;
    CDocTemplate::Outcome Open(LPCTSTR lpszFileName, CDocument** ppDoc);

    CWinApp& m_app;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<printing::SharedPrinter> m_pPrinter;
};
