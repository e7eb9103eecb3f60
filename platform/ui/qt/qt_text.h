#pragma once
// Where text meets Qt: code page 1251 bytes to Unicode and back ('?' for what the code page
// cannot hold).
#include <QList>
#include <QString>
#include <QStringList>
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

// The characters of text that code page 1251 cannot hold, each once, in the order they first
// come, separated by spaces: what a message names when it refuses such a text.
inline QString CharactersOutsideCodePage(const QString& text)
{
    QList<char32_t> outside;
    for (const char32_t ch : text.toUcs4()) {
        if (code_page::FromUnicode(ch) == code_page::kUnmappable && ch != U'?' &&
            !outside.contains(ch))
            outside.append(ch);
    }
    QStringList shown;
    for (const char32_t ch : outside) shown.append(QString::fromUcs4(&ch, 1));
    return shown.join(' ');
}
}  // namespace qt_bridge
