#include "platform/core/paths.h"

#include <sys/stat.h>

#include "platform/core/code_page.h"

BOOL PathFileExists(LPCTSTR pszPath)
{
    if (pszPath == nullptr || *pszPath == '\0') return FALSE;
    struct stat info {};
    // lstat: a link that leads nowhere still occupies its name.
    return lstat(code_page::ToUtf8(pszPath).c_str(), &info) == 0 ? TRUE : FALSE;
}
