#include "platform/docview/qt/printed_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <array>
#include <cerrno>
#include <system_error>

#include "platform/ui/qt/qt_text.h"

printing::PrintedFile::PrintedFile(const QString& name)
    : m_name(name), m_file(QFile::encodeName(name).toStdString())
{
}

printing::PrintedFile::~PrintedFile()
{
    EndPassing();
}

bool printing::PrintedFile::Open()
{
    if (!m_file.Open()) return Fail(CFileException::creating);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return FailWith(CFileException::creating, errno);
    m_read = ends[0];
    m_write = ends[1];
    try {
        m_passer = std::thread([this] { PassOn(); });
    } catch (const std::system_error& error) {
        EndPassing();
        return FailWith(CFileException::creating, error.code().value());
    }
    return true;
}

QString printing::PrintedFile::PrinterOutputName() const
{
    // The pipe's end as a file that the printer opens for itself, so that it holds its own end
    // and closing it ends the bytes.
    return QStringLiteral("/proc/self/fd/%1").arg(m_write);
}

// Every byte that comes is taken, also after a failure, so that the printer never waits on a
// pipe that nobody empties.
void printing::PrintedFile::PassOn()
{
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t got = ::read(m_read, block.data(), block.size());
        if (got == 0) return;
        if (got < 0) {
            if (errno == EINTR) continue;
            m_readError = errno;
            return;
        }
        // After a failure the file takes nothing more and Commit fails.
        m_file.Write(block.data(), static_cast<std::size_t>(got));
    }
}

bool printing::PrintedFile::Finish(bool printed)
{
    EndPassing();
    if (!printed) return false;
    if (m_readError != 0) return FailWith(CFileException::writing, m_readError);
    if (!m_file.Commit()) return Fail(CFileException::writing);
    return true;
}

// Closing the last writing end ends the bytes; the printer has closed its own by now.
void printing::PrintedFile::EndPassing()
{
    if (m_write >= 0) ::close(m_write);
    m_write = -1;
    if (m_passer.joinable()) m_passer.join();
    if (m_read >= 0) ::close(m_read);
    m_read = -1;
}

// The failure of the replacing file, in the words a failed save of a document has.
bool printing::PrintedFile::Fail(CFileException::Operation operation)
{
    if (m_file.RefusedTarget() && m_file.Error() != EISDIR) {
        m_failure =
            CFileException(CFileException::notRegularFile, operation, qt_bridge::FromQt(m_name))
                .GetErrorMessage();
        return false;
    }
    return FailWith(operation, m_file.Error());
}

bool printing::PrintedFile::FailWith(CFileException::Operation operation, int error)
{
    m_failure = CFileException(CFileException::CauseOfOsError(error), operation,
                               qt_bridge::FromQt(m_name), error)
                    .GetErrorMessage();
    return false;
}
