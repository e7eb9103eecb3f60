/*
 * Reads and writes a regular file through a descriptor or, with modeReplace, passes the writes to
 * a ReplacingFile. Whether m_pReplacing is set decides the path in each operation; that mode
 * refuses Read and Seek, and its new content is committed by Close alone, not by the destructor.
 * Failures leave through Fail, FailNotRegular or FailReplacing, which throw a CFileException with
 * the file's name. m_nPosition follows the descriptor, while m_nReplacingLength is both length and
 * position of a file being replaced.
 */
#include "platform/core/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/file_kind.h"
#include "platform/core/full_write.h"
#include "platform/core/replacing_file.h"

const CRuntimeClass CFile::classRecord{"CFile", &CObject::classRecord};

namespace {
int AccessFlags(UINT nOpenFlags)
{
    // The low two bits hold the access mode. Values other than the two writing modes open for
    // reading.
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
    // The name is kept in code page 1251 for messages, but the system is given UTF-8.
    const std::string path = code_page::ToUtf8(m_strFileName.bytes());
    if (nOpenFlags & modeReplace) {
        OpenReplacing(path, nOpenFlags);
        return;
    }

    const bool create = nOpenFlags & modeCreate;
    const CFileException::Operation operation =
        create ? CFileException::creating : CFileException::opening;
    // The kind is looked up before opening, since opening a device or a pipe can itself have an
    // effect. Fail and FailNotRegular throw, so their cases do not run on into the next.
    switch (KindOfFile(path)) {
        case FileKind::folder:
            Fail(operation, EISDIR);  // it opens for reading, but it is no file to read
        case FileKind::special:
            FailNotRegular(operation);
        case FileKind::absent:
        case FileKind::regular:
            break;
    }

    // Not blocking, in case a special file took the name since it was looked at: such a file
    // is then found by fstat and refused before anything is read or written.
    int flags = AccessFlags(nOpenFlags) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (create) flags |= O_CREAT | O_TRUNC;
    // A signal can interrupt open before it finishes, in which case it is simply tried again.
    do {
        m_hFile = ::open(path.c_str(), flags, 0666);
    } while (m_hFile < 0 && errno == EINTR);
    if (m_hFile < 0) {
        // A pipe without a reader refuses a writer that does not wait.
        if (errno == ENXIO) FailNotRegular(operation);
        Fail(operation, errno);
    }

    // Zeroed so that st_mode stays 0 when fstat fails. The checks below then tell an unknown kind
    // from one known not to be regular.
    struct stat status {};
    const bool regular = ::fstat(m_hFile, &status) == 0 && S_ISREG(status.st_mode);
    // Once the file is known to be regular, waiting is switched on again. F_SETFL ignores the
    // access mode and creation bits that flags still holds.
    if (!regular || ::fcntl(m_hFile, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        // Saved first because close may change errno. The descriptor must be closed here, since
        // the destructor does not run when a constructor throws.
        const int error = errno;
        ::close(m_hFile);
        m_hFile = -1;
        if (S_ISDIR(status.st_mode)) Fail(operation, EISDIR);
        if (!regular && status.st_mode != 0) FailNotRegular(operation);
        Fail(operation, error);
    }
}

void CFile::OpenReplacing(const std::string& path, UINT nOpenFlags)
{
    Assert((nOpenFlags & 0x3) == modeWrite && (nOpenFlags & modeCreate));
    m_pReplacing = std::make_unique<ReplacingFile>(path);
    if (!m_pReplacing->Open()) FailReplacing(CFileException::creating);
}

CFile::~CFile()
{
    // An error from this close is lost. Callers who need to know of it must call Close first.
    if (m_hFile >= 0) ::close(m_hFile);
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    // iovec has only a non-const pointer, hence the cast.
    iovec block{const_cast<void*>(lpBuf), nCount};
    WriteBlocks(std::span(&block, 1));
}

void CFile::WriteGathered(const void* lpHead, UINT nHeadCount, const void* lpBuf, UINT nCount)
{
    // Both blocks go down in one request, so the caller need not copy the head and the data into
    // one buffer.
    iovec blocks[] = {{const_cast<void*>(lpHead), nHeadCount}, {const_cast<void*>(lpBuf), nCount}};
    WriteBlocks(blocks);
}

void CFile::WriteBlocks(std::span<iovec> blocks)
{
    ULONGLONG count = 0;
    // The total is taken before the blocks are handed on, because the span lets the callee change
    // them.
    for (const iovec& block : blocks)
        count += block.iov_len;
    if (m_pReplacing) {
        if (!m_pReplacing->Write(blocks)) FailReplacing(CFileException::writing);
        m_nReplacingLength += count;
        return;
    }
    if (const int error = WriteFully(m_hFile, blocks); error != 0) {
        // Part of the bytes may have been written.
        const off_t position = ::lseek(m_hFile, 0, SEEK_CUR);
        // The descriptor is asked where it stands, so that m_nPosition includes the part that was
        // written. If that fails too, the old value stays.
        if (position >= 0) m_nPosition = static_cast<ULONGLONG>(position);
        Fail(CFileException::writing, error);
    }
    m_nPosition += count;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (m_pReplacing) Fail(CFileException::reading, EBADF);
    auto* bytes = static_cast<char*>(lpBuf);
    UINT total = 0;
    // read may return fewer bytes than asked, so the loop goes on until nCount is reached or the
    // file ends. Asking for 100 bytes with 60 left returns 60, which is how a caller sees the end.
    while (total < nCount) {
        const ssize_t got = ::read(m_hFile, bytes + total, nCount - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(CFileException::reading, errno);
        }
        if (got == 0) break;  // end of the file
        total += static_cast<UINT>(got);
        // Moved on with each piece, so the position stays right if a later read throws.
        m_nPosition += static_cast<ULONGLONG>(got);
    }
    return total;
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    if (m_pReplacing) Fail(CFileException::seeking, ESPIPE);
    // Any value other than end and current counts from the start of the file.
    const int whence = nFrom == end ? SEEK_END : nFrom == current ? SEEK_CUR : SEEK_SET;
    const off_t position = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
    if (position < 0) Fail(CFileException::seeking, errno);
    m_nPosition = static_cast<ULONGLONG>(position);
    return m_nPosition;
}

ULONGLONG CFile::SeekToEnd()
{
    return Seek(0, end);
}

ULONGLONG CFile::GetLength() const
{
    if (m_pReplacing) return m_nReplacingLength;
    struct stat status {};
    if (::fstat(m_hFile, &status) != 0) Fail(CFileException::reading, errno);
    return static_cast<ULONGLONG>(status.st_size);
}

ULONGLONG CFile::GetPosition() const
{
    // A file being replaced is written from front to back without seeking, so its position equals
    // the length so far.
    return m_pReplacing ? m_nReplacingLength : m_nPosition;
}

void CFile::Close()
{
    if (m_pReplacing) {
        // A failed commit throws before the reset, so m_pReplacing stays set and a later call
        // still takes this path.
        if (!m_pReplacing->Commit()) FailReplacing(CFileException::writing);
        m_pReplacing.reset();
        return;
    }
    // Makes a second Close do nothing.
    if (m_hFile < 0) return;
    const int handle = m_hFile;
    m_hFile = -1;  // closed even when the system reports an error
    // Linux has released the descriptor even after EINTR, so this counts as closed. Closing again
    // could hit a descriptor that was opened in the meantime.
    if (::close(handle) != 0 && errno != EINTR) Fail(CFileException::closing, errno);
}

void CFile::Fail(CFileException::Operation operation, int osError) const
{
    throw CFileException(CFileException::CauseOfOsError(osError), operation, m_strFileName,
                         osError);
}

void CFile::FailNotRegular(CFileException::Operation operation) const
{
    throw CFileException(CFileException::notRegularFile, operation, m_strFileName);
}

// The temporary file is gone with the failure; the file stays open in name only, so that a
// Write or Close after it fails again instead of seeming to succeed.
void CFile::FailReplacing(CFileException::Operation operation)
{
    // A folder is also no regular file, but it goes through Fail so that its message carries the
    // system's text for EISDIR, as in the constructor.
    const bool special = m_pReplacing->RefusedTarget() && m_pReplacing->Error() != EISDIR;
    const int error = m_pReplacing->Error();
    if (special) FailNotRegular(operation);
    Fail(operation, error);
}
