/*
 * Keeps the first argument twice, as typed in UTF-8 and converted to the code page, so that
 * converting the second back and comparing the two shows whether a character was lost.
 */
#include "platform/docview/command_line_info.h"

#include "platform/core/code_page.h"

void CCommandLineInfo::ParseArguments(const std::vector<std::string>& arguments)
{
    if (arguments.empty() || arguments.front().empty()) {
        m_nShellCommand = FileNew;
        m_strFileName.Empty();
        m_strTypedFileName.clear();
        return;
    }
    m_nShellCommand = FileOpen;
    m_strTypedFileName = arguments.front();
    m_strFileName = CString(code_page::FromUtf8(m_strTypedFileName));
}

BOOL CCommandLineInfo::FileNameIsAsTyped() const
{
    return code_page::ToUtf8(m_strFileName.bytes()) == m_strTypedFileName;
}
