/*
 * Tries for the lock without blocking, pauses briefly and tries again until it holds the lock or
 * the time is up. A failure that waiting cannot cure ends the loop at once with a line on standard
 * error, while a plain timeout returns false without one.
 */
#include "platform/ui/qt/lock_waiting.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <iostream>

#include "platform/core/file_kind.h"

namespace {
// Short against the time a change of a list takes, long enough not to keep a processor busy.
constexpr unsigned long kRetryPauseMs = 2;

void TellCannotLock(const QLockFile& lock, const char* why)
{
    std::cerr << "Cannot lock " << lock.fileName().toStdString() << ": " << why << ".\n";
}
}  // namespace

bool WaitForLock(QLockFile& lock, int patienceMs)
{
    const QDeadlineTimer deadline(patienceMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError) {
            TellCannotLock(lock, lock.error() == QLockFile::PermissionError ? "access is denied"
                                                                            : "it cannot be made");
            return false;
        }
        // Something else in the lock file's place can look like a lock that another program holds,
        // and waiting for it would use up the whole patience.
        switch (KindOfFile(QFile::encodeName(lock.fileName()).toStdString())) {
            case FileKind::folder:
                TellCannotLock(lock, "a folder is in its place");
                return false;
            case FileKind::special:
                TellCannotLock(lock, "it is not a regular file");
                return false;
            case FileKind::absent:
            case FileKind::regular:
                break;
        }
        // Tested after a try, so a patience of 0 still makes one attempt.
        if (deadline.hasExpired()) return false;
        QThread::msleep(kRetryPauseMs);
    }
    return true;
}
