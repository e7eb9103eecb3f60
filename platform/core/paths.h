#pragma once
// Questions about file paths given in code page 1251, as the programs hold them.
#include "platform/core/types.h"

// TRUE when something exists under the path: a file, a folder or another entry.
BOOL PathFileExists(LPCTSTR pszPath);
