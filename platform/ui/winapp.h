#pragma once
// CWinApp: the one application object of a program. The class library's main routine calls
// its InitInstance once; when that returns TRUE the message loop runs until the main window
// is gone.
#include "platform/core/cstring.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/handles.h"

class CWnd;

class CWinThread : public CCmdTarget {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CWnd* m_pMainWnd = nullptr;

    virtual BOOL InitInstance();
    // The message loop; returns the exit code of ExitInstance.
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

    HICON LoadIcon(UINT nIDResource) const;
    // Per-user settings live below ~/.config/<lpszRegistryKey>/<application name>.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    CString SettingsFolder() const;

    // The standard help command; the suite ships no help content, so there is nothing to show.
    void OnHelp();
    // The Exit command: closes the main window, which ends the program.
    void OnAppExit();

    const MessageMap* GetMessageMap() const override;

    CString m_strAppName;
    CString m_strRegistryKey;
    CString m_strCmdLine;
    int m_nCmdShow = 1;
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
