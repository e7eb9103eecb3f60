#pragma once
// The PDF file a print job prints to, written whole or not at all, as a document is saved: a
// job that fails on the way (a full disk, a file-size limit) leaves the file that was there as
// it was, and no part of a PDF. Qt's printer writes to a file name and says nothing of a write
// that fails, so it is given a pipe's name instead: a thread passes on what comes through the
// pipe to a ReplacingFile beside the file and sees every failure. For the document/view layer's
// own use.
#include <QString>
#include <thread>

#include "platform/core/cstring.h"
#include "platform/core/exception.h"
#include "platform/core/replacing_file.h"

namespace printing {
class PrintedFile {
public:
    explicit PrintedFile(const QString& name);
    // Discards what was printed unless Finish put it in place.
    ~PrintedFile();
    PrintedFile(const PrintedFile&) = delete;
    PrintedFile& operator=(const PrintedFile&) = delete;

    // Creates the temporary file and the pipe; false when they cannot be, and Failure says why.
    bool Open();
    // The name the printer is to write to while the job runs.
    QString PrinterOutputName() const;
    // Once the printer has closed what it wrote to (or never opened it: printed is false),
    // takes the last bytes and, when printed, puts the file in place; false when that fails,
    // and Failure says why.
    bool Finish(bool printed);
    // Why Open or Finish failed, as a sentence for the user.
    CString Failure() const { return m_failure; }

private:
    void PassOn();
    void EndPassing();
    bool Fail(CFileException::Operation operation);
    bool FailWith(CFileException::Operation operation, int error);

    QString m_name;
    ReplacingFile m_file;
    int m_read = -1;
    int m_write = -1;
    std::thread m_passer;
    int m_readError = 0;  // of the passer, read once it has ended
    CString m_failure;
};
}  // namespace printing
