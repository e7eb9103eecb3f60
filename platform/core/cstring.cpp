/*
 * Carries out the longer operations of a byte string held in a std::string. Positions and counts
 * are int byte offsets: slices clamp values out of range, while searches answer -1. Format and
 * LoadString replace the content and leave it empty when they fail.
 */
#include "platform/core/cstring.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/core/string_resources.h"

int CString::Compare(const char* other) const
{
    const std::string_view b(other ? other : "");
    const std::size_t n = std::min(m_bytes.size(), b.size());
    // memcmp compares bytes as unsigned values but promises only the sign of its result, so the
    // sign is reduced to -1 or 1.
    const int c = std::memcmp(m_bytes.data(), b.data(), n);
    if (c != 0) return c < 0 ? -1 : 1;
    // With an equal common part the shorter string comes first: "ab" before "abc".
    if (m_bytes.size() == b.size()) return 0;
    return m_bytes.size() < b.size() ? -1 : 1;
}

CString CString::Mid(int first, int count) const
{
    const int length = GetLength();
    // first is clamped before count, so length - first cannot be negative. For "set.png", Mid(4,
    // 99) has three bytes left and returns "png".
    first = std::clamp(first, 0, length);
    count = std::clamp(count, 0, length - first);
    return CString(m_bytes.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength()) return -1;
    const auto at = m_bytes.find(ch, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    const auto at = m_bytes.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Case changes touch ASCII letters only; the Cyrillic letters keep their case.
CString& CString::MakeUpper()
{
    for (char& c : m_bytes) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_bytes) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return *this;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // vsnprintf uses up its argument list, so measuring works on a copy and args stays fresh for
    // the second call.
    va_list measure;
    va_copy(measure, args);
    const int needed = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (needed < 0) {
        m_bytes.clear();
    } else {
        // The extra byte takes the terminating zero and is cut off again below. The text is built
        // aside, so an argument may point into this string's old content.
        std::string out(static_cast<std::size_t>(needed) + 1, '\0');
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<std::size_t>(needed));
        m_bytes = std::move(out);
    }
    va_end(args);
}

BOOL CString::LoadString(UINT id)
{
    const char* text = string_resources::Find(id);
    m_bytes = text ? text : "";
    return text != nullptr;
}
