#include "platform/core/archive.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/core/filled_string.h"

namespace {
constexpr BYTE kByteEscape = 0xFF;
constexpr WORD kWideMarker = 0xFFFE;
constexpr WORD kWordEscape = 0xFFFF;
constexpr DWORD kDwordEscape = 0xFFFFFFFF;

// Reads beyond this are taken in parts, as a CFile reads at most a UINT at a time.
constexpr ULONGLONG kLargestRead = 1u << 30;

// The storage a text read from a file is given: the text and half as much again, so that the
// first character typed into a large document is appended as the next ones are, not after a
// copy of the whole text. Room that is never written takes no memory of the system's.
std::size_t StorageWithRoom(std::size_t size)
{
    constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max() / 3 * 2;
    return size <= kLargest ? size + size / 2 : size;
}

// The characters of a wide string, 16-bit units in the order of the file, as code page 1251.
// A pair of surrogates is one character, which the code page cannot hold.
std::string NarrowFromUtf16(const std::string& units)
{
    std::string narrow;
    narrow.reserve(StorageWithRoom(units.size() / 2));
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        const char32_t unit = static_cast<unsigned char>(units[i]) |
                              char32_t{static_cast<unsigned char>(units[i + 1])} << 8;
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        if (high && i + 3 < units.size()) {
            const char32_t next = static_cast<unsigned char>(units[i + 2]) |
                                  char32_t{static_cast<unsigned char>(units[i + 3])} << 8;
            if (next >= 0xDC00 && next < 0xE000) i += 2;
        }
        narrow += code_page::FromUnicode(unit);
    }
    return narrow;
}
}  // namespace

CArchive::CArchive(CFile* pFile, UINT nMode)
    : m_pFile(pFile), m_strFileName(pFile->GetFileName()), m_storing(nMode == store)
{
}

void CArchive::Write(const void* lpBuf, UINT nCount)
{
    RequireStoring();
    const auto* bytes = static_cast<const char*>(lpBuf);
    const UINT room = static_cast<UINT>(m_buffer.size()) - m_end;
    if (nCount <= room) {
        std::memcpy(m_buffer.data() + m_end, bytes, nCount);
        m_end += nCount;
        return;
    }
    // A large block goes straight to the file, together with the small ones before it (a
    // string's text after its length) in one write.
    if (nCount >= m_buffer.size()) {
        const UINT pending = m_end;
        m_end = 0;
        m_pFile->WriteGathered(m_buffer.data(), pending, bytes, nCount);
        return;
    }
    std::memcpy(m_buffer.data() + m_end, bytes, room);
    bytes += room;
    nCount -= room;
    m_end = static_cast<UINT>(m_buffer.size());
    Flush();
    std::memcpy(m_buffer.data(), bytes, nCount);
    m_end = nCount;
}

UINT CArchive::Read(void* lpBuf, UINT nCount)
{
    RequireLoading();
    auto* bytes = static_cast<char*>(lpBuf);
    const UINT buffered = std::min(nCount, m_end - m_next);
    std::memcpy(bytes, m_buffer.data() + m_next, buffered);
    m_next += buffered;
    UINT total = buffered;
    if (total == nCount) return total;

    // The buffer is empty now: a large rest goes straight into the caller's memory.
    if (nCount - total >= m_buffer.size())
        return total + m_pFile->Read(bytes + total, nCount - total);
    m_next = 0;
    m_end = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
    const UINT rest = std::min(nCount - total, m_end);
    std::memcpy(bytes + total, m_buffer.data(), rest);
    m_next = rest;
    return total + rest;
}

void CArchive::Flush()
{
    if (m_pFile == nullptr) return;
    if (m_storing) {
        const UINT pending = m_end;
        m_end = 0;
        if (pending > 0) m_pFile->Write(m_buffer.data(), pending);
    } else if (m_next < m_end) {
        const LONGLONG ahead = m_end - m_next;
        m_next = m_end = 0;
        m_pFile->Seek(-ahead, CFile::current);
    }
}

void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

ULONGLONG CArchive::GetBytesLeft() const
{
    RequireLoading();
    const ULONGLONG length = m_pFile->GetLength();
    const ULONGLONG position = m_pFile->GetPosition();
    return (length > position ? length - position : 0) + (m_end - m_next);
}

template <typename T>
T CArchive::ReadNumber()
{
    BYTE bytes[sizeof(T)];
    if (Read(bytes, sizeof bytes) != sizeof bytes) Fail(CArchiveException::endOfFile);
    T value = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        value = static_cast<T>(value << 8 | bytes[i]);
    return value;
}

template <typename T>
void CArchive::WriteNumber(T value)
{
    BYTE bytes[sizeof(T)];
    for (BYTE& byte : bytes) {
        byte = static_cast<BYTE>(value & 0xFF);
        value = static_cast<T>(value >> 8);
    }
    Write(bytes, sizeof bytes);
}

void CArchive::WriteStringLength(ULONGLONG nLength, bool bWide)
{
    if (bWide) {
        WriteNumber<BYTE>(kByteEscape);
        WriteNumber<WORD>(kWideMarker);
    }
    if (nLength < kByteEscape) return WriteNumber(static_cast<BYTE>(nLength));
    WriteNumber<BYTE>(kByteEscape);
    if (nLength < kWideMarker) return WriteNumber(static_cast<WORD>(nLength));
    WriteNumber<WORD>(kWordEscape);
    if (nLength < kDwordEscape) return WriteNumber(static_cast<DWORD>(nLength));
    WriteNumber<DWORD>(kDwordEscape);
    WriteNumber<ULONGLONG>(nLength);
}

ULONGLONG CArchive::ReadStringLength(int& nCharWidth)
{
    RequireLoading();
    int width = 1;
    ULONGLONG length = ReadNumber<BYTE>();
    if (length == kByteEscape) {
        WORD word = ReadNumber<WORD>();
        if (word == kWideMarker) {
            width = 2;
            length = ReadNumber<BYTE>();
            // The marker once; after it comes the length of a single-byte string.
            if (length == kByteEscape) {
                word = ReadNumber<WORD>();
                if (word == kWideMarker) Fail(CArchiveException::genericException);
            }
        }
        if (length == kByteEscape) {
            length = word;
            if (word == kWordEscape) {
                const DWORD dword = ReadNumber<DWORD>();
                length = dword == kDwordEscape ? ReadNumber<ULONGLONG>() : dword;
            }
        }
    }
    if (length > GetBytesLeft() / static_cast<ULONGLONG>(width)) Fail(CArchiveException::endOfFile);
    nCharWidth = width;
    return length;
}

void CArchive::RequireLoading() const
{
    Assert(m_pFile != nullptr);
    if (m_storing) Fail(CArchiveException::writeOnly);
}

void CArchive::RequireStoring() const
{
    Assert(m_pFile != nullptr);
    if (!m_storing) Fail(CArchiveException::readOnly);
}

void CArchive::Fail(CArchiveException::Cause cause) const
{
    throw CArchiveException(cause, m_strFileName);
}

CArchive& operator<<(CArchive& ar, const CString& string)
{
    ar.WriteStringLength(static_cast<ULONGLONG>(string.bytes().size()), false);
    const std::string& bytes = string.bytes();
    for (std::size_t done = 0; done < bytes.size();) {
        const auto part =
            static_cast<UINT>(std::min<std::size_t>(bytes.size() - done, kLargestRead));
        ar.Write(bytes.data() + done, part);
        done += part;
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& string)
{
    int width = 1;
    const ULONGLONG length = ar.ReadStringLength(width);
    const ULONGLONG size = length * static_cast<ULONGLONG>(width);
    // Read straight into the string's storage, which is not zeroed first: the file's bytes
    // are written into it once, and the peak is one copy of the text. Where there is no memory
    // for the room to grow, the text is read without it.
    bool reading = false;
    const auto read = [&ar, size, &reading](std::size_t storage) {
        return FilledString(storage, [&ar, size, &reading](char* into, std::size_t) {
            reading = true;
            std::size_t done = 0;
            while (done < size) {
                const auto part = static_cast<UINT>(std::min<ULONGLONG>(size - done, kLargestRead));
                const UINT got = ar.Read(into + done, part);
                done += got;
                if (got != part) break;
            }
            return done;
        });
    };
    std::string bytes;
    try {
        try {
            bytes = read(width == 1 ? StorageWithRoom(size) : size);
        } catch (const std::bad_alloc&) {
            if (reading) throw;
            bytes = read(size);
        }
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    } catch (const std::length_error&) {
        throw CMemoryException();
    }
    if (bytes.size() != size)
        throw CArchiveException(CArchiveException::endOfFile, ar.GetFile()->GetFileName());
    if (width == 2) {
        try {
            bytes = NarrowFromUtf16(bytes);
        } catch (const std::bad_alloc&) {
            throw CMemoryException();
        }
    }
    string = CString(std::move(bytes));
    return ar;
}
