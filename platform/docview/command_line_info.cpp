#include "platform/docview/command_line_info.h"

void CCommandLineInfo::ParseArguments(const std::vector<CString>& arguments)
{
    if (arguments.empty() || arguments.front().IsEmpty()) {
        m_nShellCommand = FileNew;
        m_strFileName.Empty();
        return;
    }
    m_nShellCommand = FileOpen;
    m_strFileName = arguments.front();
}
