#pragma once
// CArchive: a buffered stream of bytes over an open CFile, either storing into it or loading
// from it, with the strings of CString in the class library's length-prefixed form. Numbers are
// little-endian.
//
// Storing, the bytes reach the file as the buffer fills and at Flush and Close. An archive that
// is destroyed without Close drops what it still buffers, so a store that an exception cuts off
// writes no half buffer on the way out. Loading, every failure throws before anything is
// assigned: a file that ends too early gives CArchiveException with the cause endOfFile.
#include <array>

#include "platform/core/cstring.h"
#include "platform/core/exception.h"
#include "platform/core/file.h"
#include "platform/core/types.h"

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // The file stays the caller's and must outlive the archive's use of it (up to Close).
    CArchive(CFile* pFile, UINT nMode);
    ~CArchive() = default;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return m_storing; }
    BOOL IsLoading() const { return !m_storing; }
    // The archive's file; null after Close.
    CFile* GetFile() const { return m_pFile; }

    // Storing: all nCount bytes.
    void Write(const void* lpBuf, UINT nCount);
    // Loading: up to nCount bytes; fewer, down to 0, at the end of the file.
    UINT Read(void* lpBuf, UINT nCount);

    // Storing: writes what is buffered to the file. Loading: gives the bytes read ahead back to
    // the file, whose position is then the archive's.
    void Flush();
    // Flushes, and leaves the file to the caller: the archive no longer uses it.
    void Close();

    // The length prefix of a string of nLength characters: one byte below 0xFF, else 0xFF and
    // 16 bits below 0xFFFE, else 0xFF 0xFFFF and 32 bits below 0xFFFFFFFF, else
    // 0xFF 0xFFFF 0xFFFFFFFF and 64 bits. A wide string of 16-bit characters has 0xFF 0xFFFE in
    // front.
    void WriteStringLength(ULONGLONG nLength, bool bWide);
    // Reads a length prefix and gives the character width it announces (1 or 2) in nCharWidth.
    // A length whose characters the rest of the file cannot hold fails with endOfFile at once,
    // so that no damaged or crafted file makes a reader ask for more memory than the file has.
    ULONGLONG ReadStringLength(int& nCharWidth);

    // The bytes that the file holds after the archive's position.
    ULONGLONG GetBytesLeft() const;

private:
    template <typename T>
    T ReadNumber();
    template <typename T>
    void WriteNumber(T value);
    void RequireLoading() const;
    void RequireStoring() const;
    [[noreturn]] void Fail(CArchiveException::Cause cause) const;

    CFile* m_pFile;
    CString m_strFileName;
    bool m_storing;
    std::array<char, 4096> m_buffer{};
    // Storing: m_end bytes wait in the buffer. Loading: the bytes from m_next to m_end are read
    // ahead and not yet taken.
    UINT m_next = 0;
    UINT m_end = 0;
};

// Stores the string as its length prefix and its bytes, without a terminating zero.
CArchive& operator<<(CArchive& ar, const CString& string);
// Loads a string stored either way: single-byte characters as they are, wide ones converted to
// code page 1251 with '?' for what it cannot hold. On a failure the string keeps its value.
CArchive& operator>>(CArchive& ar, CString& string);
