#pragma once
// CFileDialog: the common Open and Save As dialogs. The dialog is set up from m_ofn when it is
// shown and leaves its results there: the full path in lpstrFile, the chosen file type in
// nFilterIndex, and where the file name and its extension start in the path.
#include <vector>

#include "platform/core/cstring.h"
#include "platform/ui/handles.h"

class CWnd;

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;

struct OPENFILENAME {
    HWND hwndOwner = nullptr;  // null: the active window
    // Pairs of a description and its patterns ("*.bmp;*.dib"), each text ended by a zero
    // byte and the list by one more.
    LPCTSTR lpstrFilter = nullptr;
    DWORD nFilterIndex = 1;  // the chosen pair, counted from 1
    // The full path, in the dialog's own buffer: the initial name before, the chosen file after.
    LPTSTR lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    // null: the folder of the file last chosen in this program, else the current folder
    LPCTSTR lpstrInitialDir = nullptr;
    LPCTSTR lpstrTitle = nullptr;  // null: "Save As" or "Open"
    DWORD Flags = 0;
    WORD nFileOffset = 0;  // where the file name starts in lpstrFile
    // Where the extension starts in lpstrFile, after its period; 0 when the file name has none
    // or ends with its period.
    WORD nFileExtension = 0;
    LPCTSTR lpstrDefExt = nullptr;  // appended, with a period, to a name typed without one
};

class CFileDialog {
public:
    // lpszFilter holds pairs separated by '|' and ends with "||":
    // "Bitmap image|*.bmp|PNG image|*.png||". OFN_OVERWRITEPROMPT asks before an existing file
    // is chosen for saving; OFN_FILEMUSTEXIST makes Open accept existing files only.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr,
                         LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCTSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
    virtual ~CFileDialog() = default;
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK when the user chose a file, IDCANCEL when they cancelled. The desktop's own dialog
    // where the platform offers one, else Qt's. A name that code page 1251 cannot spell is
    // refused with a message that names its characters, and the dialog comes up again.
    virtual INT_PTR DoModal();

    CString GetPathName() const { return m_ofn.lpstrFile; }

    OPENFILENAME m_ofn;

private:
    void SetFile(const CString& path);

    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFilter;  // '|' turned into zero bytes
    std::vector<char> m_fileName;
};
