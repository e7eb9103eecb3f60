#pragma once
// CCommandLineInfo: what the command line of a document/view program asks for at start-up: a
// new, empty document, or the document whose file the first argument names.
#include <vector>

#include "platform/core/cstring.h"

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen };

    // No argument: a new document. Otherwise the first argument is a file to open, relative to
    // the working directory.
    void ParseArguments(const std::vector<CString>& arguments);

    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
};
