#include "platform/core/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

const CRuntimeClass CFile::classRecord{"CFile", &CObject::classRecord};

namespace {
int AccessFlags(UINT nOpenFlags)
{
    switch (nOpenFlags & 0x3) {
        case CFile::modeWrite:
            return O_WRONLY;
        case CFile::modeReadWrite:
            return O_RDWR;
        default:
            return O_RDONLY;
    }
}
}  // namespace

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_strFileName(lpszFileName)
{
    const bool create = nOpenFlags & modeCreate;
    const CFileException::Operation operation =
        create ? CFileException::creating : CFileException::opening;
    int flags = AccessFlags(nOpenFlags) | O_CLOEXEC;
    if (create) flags |= O_CREAT | O_TRUNC;

    const std::string path = code_page::ToUtf8(m_strFileName.bytes());
    do {
        m_hFile = ::open(path.c_str(), flags, 0666);
    } while (m_hFile < 0 && errno == EINTR);
    if (m_hFile < 0) Fail(operation, errno);

    // A folder opens for reading, but it is no file to read.
    struct stat status {};
    if (::fstat(m_hFile, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(m_hFile);
        m_hFile = -1;
        Fail(operation, EISDIR);
    }
}

CFile::~CFile()
{
    if (m_hFile >= 0) ::close(m_hFile);
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    const auto* bytes = static_cast<const char*>(lpBuf);
    while (nCount > 0) {
        const ssize_t written = ::write(m_hFile, bytes, nCount);
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(CFileException::writing, errno);
        }
        bytes += written;
        nCount -= static_cast<UINT>(written);
    }
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    auto* bytes = static_cast<char*>(lpBuf);
    UINT total = 0;
    while (total < nCount) {
        const ssize_t got = ::read(m_hFile, bytes + total, nCount - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(CFileException::reading, errno);
        }
        if (got == 0) break;  // end of the file
        total += static_cast<UINT>(got);
    }
    return total;
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    const int whence = nFrom == end ? SEEK_END : nFrom == current ? SEEK_CUR : SEEK_SET;
    const off_t position = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
    if (position < 0) Fail(CFileException::seeking, errno);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::SeekToEnd()
{
    return Seek(0, end);
}

void CFile::Close()
{
    if (m_hFile < 0) return;
    const int handle = m_hFile;
    m_hFile = -1;  // closed even when the system reports an error
    if (::close(handle) != 0 && errno != EINTR) Fail(CFileException::closing, errno);
}

void CFile::Fail(CFileException::Operation operation, int osError) const
{
    throw CFileException(CFileException::CauseOfOsError(osError), operation, m_strFileName,
                         osError);
}
