#pragma once
// CWinApp: the one application object of a program. The class library's main routine calls
// its InitInstance once; when that returns TRUE the message loop runs until the main window
// is gone.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/ui/app_documents.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/handles.h"

class CWnd;

class CWinThread : public CCmdTarget {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CWnd* m_pMainWnd = nullptr;

    virtual BOOL InitInstance();
    // The message loop. ExitInstance runs when it ends; the loop's own exit code wins over
    // ExitInstance's when it is not 0.
    virtual int Run();
    virtual int ExitInstance();
};

class CWinApp : public CWinThread {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    // lpszAppName null: the title is string 57344 when the program has it, else the name of
    // the program's file.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;
    int Run() override;
    // Writes what the application keeps in its settings (the recent-file list).
    int ExitInstance() override;
    // Offers a command to the application's map, then to its documents' commands.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra,
                  const MessageEntry** pFound = nullptr) override;

    HICON LoadIcon(UINT nIDResource) const;
    // Per-user settings live in ~/.config/<lpszRegistryKey>/<application name>.conf.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);

    // The standard help command; the suite ships no help content, so there is nothing to show.
    void OnHelp();
    // The Exit command: closes the main window, which ends the program.
    void OnAppExit();

    // The application's document commands. They act on the documents that the document/view
    // layer keeps in m_pDocManager; an application without documents has none to act on.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    // Asks about every modified document; FALSE when the user cancels or a save fails.
    virtual BOOL SaveAllModified();
    // Closes every document with its frames.
    void CloseAllDocuments(BOOL bEndSession);

    const MessageMap* GetMessageMap() const override;

    CString m_strAppName;
    CString m_strRegistryKey;
    // The command line's operands, after the program's name and without its options, each
    // whole (a document's name may hold spaces) and in UTF-8 as the user typed them: a name
    // that the code page cannot hold must not silently become another file's name.
    std::vector<std::string> m_arguments;
    int m_nCmdShow = 1;
    std::unique_ptr<AppDocuments> m_pDocManager;
};

// The application object; null before it is constructed and after it is destroyed.
CWinApp* CurrentApp();

// Start-up services that a program calls from InitInstance.
struct INITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};
inline constexpr DWORD ICC_WIN95_CLASSES = 0x000000FF;
// Registers the classes of the common controls (the track bar among them); Qt brings them all.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);
// Lets dialogs host embedded controls; no dialog of ours contains one.
void EnableControlHosting();

// Ends the message loop that Run is running, with exit code nExitCode; without one running, it
// does nothing.
void PostQuitMessage(int nExitCode);

// The class library's main routine: runs the application object with the command line.
int RunApplication(int argc, char* argv[]);
