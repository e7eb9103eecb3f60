#pragma once
// The class library's exceptions. A failing library operation throws one; the message dispatch
// catches it, shows its message to the user and goes on with the next message. Thrown by value
// and caught by reference to CException.
#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CException : public CObject {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    // What went wrong, as a sentence for the user (code page 1251).
    virtual CString GetErrorMessage() const = 0;

protected:
    CException() = default;
    CException(const CException&) = default;
    CException& operator=(const CException&) = default;
};

// A file operation failed: which file, which operation and why.
class CFileException : public CException {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        badSeek,
        hardIO,
        diskFull,
        notRegularFile,  // a device, a pipe or another special file, which is never opened
    };
    // The step that failed; it names the failure in the message.
    enum Operation { opening, creating, reading, writing, seeking, closing };

    CFileException(Cause cause, Operation operation, CString fileName, int osError = 0);

    // The cause of a system error number (errno).
    static Cause CauseOfOsError(int osError);

    // "Cannot create the file data.txt: access is denied (Is a directory)."
    CString GetErrorMessage() const override;

    Cause m_cause;
    Operation m_operation;
    CString m_strFileName;  // as the caller named it, code page 1251
    int m_lOsError;         // the system's error number, 0 when there is none
};

// An archive could not go on: the file ends before its data does, or the data is not what the
// archive expects.
class CArchiveException : public CException {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    enum Cause {
        none,
        genericException,
        readOnly,   // writing to an archive that loads
        endOfFile,  // the file ends inside a length or before the characters it announces
        writeOnly,  // reading from an archive that stores
        badIndex,
        badClass,
        badSchema,
    };

    explicit CArchiveException(Cause cause = none, CString fileName = CString());

    // "Cannot read the file notes: it is cut short and ends before its data does."
    CString GetErrorMessage() const override;

    Cause m_cause;
    CString m_strFileName;  // the archive's file, code page 1251
};

// An operation could not get the memory it needed.
class CMemoryException : public CException {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CString GetErrorMessage() const override;
};
