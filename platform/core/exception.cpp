/*
 * Turns failure causes into sentences for the user and system error numbers into causes. A file
 * message is joined from the failed step, the file name, the cause and, when there is an error
 * number, the system's own text. An archive message is one whole sentence chosen by its cause,
 * with the file name put in. Both kinds fall back to a general sentence for a value that no case
 * covers.
 */
#include "platform/core/exception.h"

#include <cerrno>
#include <cstring>
#include <string_view>

// Each record points to the record of its base class, so a walk from CFileException passes through
// CException to CObject.
const CRuntimeClass CException::classRecord{"CException", &CObject::classRecord};
const CRuntimeClass CFileException::classRecord{"CFileException", &CException::classRecord};
const CRuntimeClass CArchiveException::classRecord{"CArchiveException", &CException::classRecord};
const CRuntimeClass CMemoryException::classRecord{"CMemoryException", &CException::classRecord};

namespace {
// Each phrase ends with a space because the file name is appended directly to it.
const char* Failure(CFileException::Operation operation)
{
    // There is no default case, so compilers can warn when a new enumerator has no phrase. Values
    // outside the enumeration reach the return after the switch.
    switch (operation) {
        case CFileException::opening:
            return "Cannot open the file ";
        case CFileException::creating:
            return "Cannot create the file ";
        case CFileException::reading:
            return "Cannot read the file ";
        case CFileException::writing:
            return "Cannot write the file ";
        case CFileException::seeking:
            return "Cannot move within the file ";
        case CFileException::closing:
            return "Cannot close the file ";
    }
    return "Cannot use the file ";
}

// These clauses follow the file name and a colon, so they start in lower case and carry no full
// stop, which GetErrorMessage adds.
const char* Reason(CFileException::Cause cause)
{
    switch (cause) {
        case CFileException::none:
            return "no error was reported";
        case CFileException::genericException:
            return "an unexpected error occurred";
        case CFileException::fileNotFound:
            return "it does not exist";
        case CFileException::badPath:
            return "its path is not valid";
        case CFileException::tooManyOpenFiles:
            return "too many files are open";
        case CFileException::accessDenied:
            return "access is denied";
        case CFileException::badSeek:
            return "the position is outside the file";
        case CFileException::hardIO:
            return "the device reported an error";
        case CFileException::diskFull:
            return "the disk is full";
        case CFileException::notRegularFile:
            return "it is not a regular file but a device, a pipe or another special file";
    }
    return "an unexpected error occurred";
}
// The archive's step and why it could not go on.
const char* ArchiveFailure(CArchiveException::Cause cause)
{
    // Each sentence must hold %s exactly once, since GetErrorMessage splits it there. It is not a
    // printf format, and a sentence without the mark would break the split.
    switch (cause) {
        case CArchiveException::none:
            return "Cannot use the file %s: no error was reported.";
        case CArchiveException::genericException:
            return "Cannot read the file %s: its data is not in the expected form.";
        case CArchiveException::readOnly:
            return "Cannot write the file %s: it is open for loading only.";
        case CArchiveException::endOfFile:
            return "Cannot read the file %s: it is cut short and ends before its data does.";
        case CArchiveException::writeOnly:
            return "Cannot read the file %s: it is open for storing only.";
        case CArchiveException::badIndex:
            return "Cannot read the file %s: it refers to an object that it does not hold.";
        case CArchiveException::badClass:
            return "Cannot read the file %s: it holds an object of an unexpected kind.";
        case CArchiveException::badSchema:
            return "Cannot read the file %s: it was written by another version of the program.";
    }
    return "Cannot use the file %s: an unexpected error occurred.";
}
}  // namespace

CFileException::CFileException(Cause cause, Operation operation, CString fileName, int osError)
    : m_cause(cause),
      m_operation(operation),
      m_strFileName(std::move(fileName)),
      m_lOsError(osError)
{
}

CFileException::Cause CFileException::CauseOfOsError(int osError)
{
    // Many error numbers share a cause. EISDIR, for example, becomes accessDenied, and the message
    // stays exact only because the number is kept in m_lOsError and its text is added in brackets.
    switch (osError) {
        case 0:
            return none;
        case ENOENT:
            return fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return badPath;
        case EMFILE:
        case ENFILE:
            return tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return accessDenied;
        // lseek reports EINVAL for a position before the start of the file and ESPIPE for
        // something that has no position, such as a pipe.
        case EINVAL:
        case ESPIPE:
        case EOVERFLOW:
            return badSeek;
        case EIO:
            return hardIO;
        // A used-up quota and a file grown past its size limit count as a full disk: in each case
        // no more data fits.
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return diskFull;
        default:
            return genericException;
    }
}

CString CFileException::GetErrorMessage() const
{
    // The file name is a CString, so the first plus already joins strings and the literals after
    // it are appended to the result.
    CString message = Failure(m_operation) + m_strFileName + ": " + Reason(m_cause);
    // The system's own words (in the user's language, UTF-8) say exactly what happened.
    if (m_lOsError != 0) {
        message += " (";
        // The rest of the message is in code page 1251, so the system's text is converted before
        // it is added. Characters outside the page become '?'.
        message += CString(code_page::FromUtf8(std::strerror(m_lOsError)));
        message += ")";
    }
    return message + ".";
}

CArchiveException::CArchiveException(Cause cause, CString fileName)
    : m_cause(cause), m_strFileName(std::move(fileName))
{
}

CString CArchiveException::GetErrorMessage() const
{
    const std::string_view sentence = ArchiveFailure(m_cause);
    const std::size_t name = sentence.find("%s");
    // The text resumes two bytes after the mark, past "%s". With endOfFile the mark is at 21, so
    // the sentence goes on at 23 with ": it is cut short". The name is copied as it stands, so a
    // percent sign in it has no effect.
    return CString(sentence.substr(0, name)) + m_strFileName + CString(sentence.substr(name + 2));
}

CString CMemoryException::GetErrorMessage() const
{
    // The exception carries no details, so the sentence is fixed.
    return "There is not enough memory to finish the operation.";
}
