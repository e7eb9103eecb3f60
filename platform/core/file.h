#pragma once
// CFile: a file on disk, open from construction to Close or destruction. Every failure throws
// CFileException with the file's name, so a caller only writes the successful path; an open file
// is closed when the object goes, also while an exception passes.
#include "platform/core/cstring.h"
#include "platform/core/exception.h"
#include "platform/core/types.h"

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
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    // Opens lpszFileName (code page 1251) with the mode word nOpenFlags.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Writes all nCount bytes.
    void Write(const void* lpBuf, UINT nCount);
    // Reads up to nCount bytes; fewer, down to 0, at the end of the file.
    UINT Read(void* lpBuf, UINT nCount);
    // Moves the position; returns the new position from the start.
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    // Moves the position to the end; returns it, which is the file's length.
    ULONGLONG SeekToEnd();
    void Close();

    const CString& GetFileName() const { return m_strFileName; }

private:
    [[noreturn]] void Fail(CFileException::Operation operation, int osError) const;

    CString m_strFileName;
    int m_hFile = -1;
};
