#pragma once
// Where text meets Qt: code page 1251 bytes to Unicode and back ('?' for what the code page
// cannot hold).
#include <QString>
#include <string_view>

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

// Bytes that are no string of their own: a piece of a longer text.
inline QString UnicodeOf(std::string_view bytes)
{
    return QString::fromStdString(code_page::ToUtf8(bytes));
}

inline CString FromQt(const QString& text)
{
    return CString(code_page::FromUtf8(text.toStdString()));
}
}  // namespace qt_bridge
