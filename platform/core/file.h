#pragma once
// CFile: a file on disk, open from construction to Close or destruction. Every failure throws
// CFileException with the file's name, so a caller only writes the successful path; an open file
// is closed when the object goes, also while an exception passes.
//
// Only regular files are opened: a pipe, a device or another special file is refused before it
// is opened (opening one may block for ever or act on the device), with the cause notRegularFile.
#include <sys/uio.h>

#include <memory>
#include <span>

#include "platform/core/cstring.h"
#include "platform/core/exception.h"
#include "platform/core/types.h"

class ReplacingFile;

class CFile : public CObject {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    // Mode words: one access mode, optionally with modeCreate.
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,  // create the file, or empty it when it exists
        // With modeCreate | modeWrite: the file is written whole or not at all. The bytes go to
        // a temporary file that only the user may read, which Close puts in the file's place,
        // or writes into the file where that keeps it what it is (see replacing_file.h); until
        // then, and for good when Close fails or is never reached, the file that was there
        // stays as it was. Read and Seek are not offered.
        modeReplace = 0x00020000,
    };
    // clang counts the begin and end that Qt's headers declare as hidden friends (found only
    // through their arguments' types) as names of the global namespace, and would take these
    // enumerators, which are the class's own, for shadowing them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
#pragma GCC diagnostic pop

    // Opens lpszFileName (code page 1251) with the mode word nOpenFlags.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Writes all nCount bytes.
    void Write(const void* lpBuf, UINT nCount);
    // Writes the nHeadCount bytes at lpHead and then the nCount bytes at lpBuf, in one call to
    // the system where it takes them all: an archive's buffered bytes go out with the large
    // block that follows them.
    void WriteGathered(const void* lpHead, UINT nHeadCount, const void* lpBuf, UINT nCount);
    // Reads up to nCount bytes; fewer, down to 0, at the end of the file.
    UINT Read(void* lpBuf, UINT nCount);
    // Moves the position; returns the new position from the start.
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    // Moves the position to the end; returns it, which is the file's length.
    ULONGLONG SeekToEnd();
    // The file's length and the position in it, in bytes; with modeReplace both are the count
    // of bytes written so far.
    ULONGLONG GetLength() const;
    ULONGLONG GetPosition() const;
    // With modeReplace this is the step that puts the new file in place, and its failure (a
    // full disk, a target that has become a folder) throws.
    void Close();

    const CString& GetFileName() const { return m_strFileName; }

private:
    void WriteBlocks(std::span<iovec> blocks);
    void OpenReplacing(const std::string& path, UINT nOpenFlags);
    [[noreturn]] void Fail(CFileException::Operation operation, int osError) const;
    [[noreturn]] void FailNotRegular(CFileException::Operation operation) const;
    [[noreturn]] void FailReplacing(CFileException::Operation operation);

    CString m_strFileName;
    int m_hFile = -1;
    std::unique_ptr<ReplacingFile> m_pReplacing;  // with modeReplace, until Close
    ULONGLONG m_nReplacingLength = 0;
    // Kept as the file is read, written and moved in, so that asking for it costs no call to
    // the system (an archive asks before every long string it loads).
    ULONGLONG m_nPosition = 0;
};
