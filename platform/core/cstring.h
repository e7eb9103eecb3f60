#pragma once
// CString: a string of single-byte characters of code page 1251. Its length counts bytes;
// a CString may hold any byte, including zero, and converts to a zero-terminated pointer.

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/code_page.h"
#include "platform/core/types.h"

class CString {
public:
    CString() = default;
    CString(const char* text) : m_bytes(text ? text : "") {}
    CString(const char* bytes, int length) : m_bytes(bytes, static_cast<std::size_t>(length)) {}
    CString(char ch, int repeat = 1) : m_bytes(static_cast<std::size_t>(repeat), ch) {}
    explicit CString(std::string bytes) : m_bytes(std::move(bytes)) {}
    explicit CString(std::string_view bytes) : m_bytes(bytes) {}
    template <std::size_t N>
    CString(const code_page::Cp1251Text<N>& text) : m_bytes(text.view())
    {
    }

    int GetLength() const { return static_cast<int>(m_bytes.size()); }
    bool IsEmpty() const { return m_bytes.empty(); }
    void Empty() { m_bytes.clear(); }
    char GetAt(int index) const { return m_bytes.at(static_cast<std::size_t>(index)); }
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch) { m_bytes.at(static_cast<std::size_t>(index)) = ch; }

    operator const char*() const { return m_bytes.c_str(); }
    const char* GetString() const { return m_bytes.c_str(); }
    const std::string& bytes() const { return m_bytes; }

    CString& operator+=(const CString& other)
    {
        m_bytes += other.m_bytes;
        return *this;
    }
    CString& operator+=(const char* text)
    {
        m_bytes += text ? text : "";
        return *this;
    }
    CString& operator+=(char ch)
    {
        m_bytes += ch;
        return *this;
    }

    friend CString operator+(CString left, const CString& right) { return left += right; }
    friend CString operator+(CString left, const char* right) { return left += right; }
    friend CString operator+(const char* left, const CString& right)
    {
        return CString(left) += right;
    }
    friend CString operator+(CString left, char right) { return left += right; }

    // Comparison is by bytes, as unsigned values.
    friend bool operator==(const CString& a, const CString& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator==(const CString& a, const char* b) { return a.m_bytes == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b)
    {
        return a.Compare(b) <=> 0;
    }
    int Compare(const char* other) const;

    CString Mid(int first, int count) const;
    CString Left(int count) const { return Mid(0, count); }
    CString Right(int count) const;
    int Find(char ch, int start = 0) const;
    int ReverseFind(char ch) const;
    CString& MakeUpper();
    CString& MakeLower();

    // printf formatting, %x and %ld included; replaces the whole content.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Loads string resource id of the running program; false, and empty, when it has none.
    BOOL LoadString(UINT id);

private:
    std::string m_bytes;
};
