#pragma once
// Where text meets Qt: code page 1251 bytes to Unicode and back ('?' for what the code page
// cannot hold).
#include <QString>

#include "platform/core/code_page.h"
#include "platform/core/cstring.h"

namespace qt_bridge {
inline QString ToQt(const char* bytes)
{
    return QString::fromStdString(code_page::ToUtf8(bytes ? bytes : ""));
}

inline QString ToQt(const CString& text)
{
    return QString::fromStdString(code_page::ToUtf8(text.bytes()));
}

inline CString FromQt(const QString& text)
{
    return CString(code_page::FromUtf8(text.toStdString()));
}
}  // namespace qt_bridge
