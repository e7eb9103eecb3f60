#pragma once
// CCommandLineInfo: what the command line of a document/view program asks for at start-up: a
// new, empty document, or the document whose file the first argument names.
#include <string>
#include <vector>

#include "platform/core/cstring.h"

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen };

    // No argument: a new document. Otherwise the first argument (UTF-8) is a file to open,
    // relative to the working directory.
    void ParseArguments(const std::vector<std::string>& arguments);
    // Whether m_strFileName names the file that was typed: a character that the code page
    // lacks has become '?' in it.
    BOOL FileNameIsAsTyped() const;

    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    std::string m_strTypedFileName;  // UTF-8
};
