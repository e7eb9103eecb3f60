#include "platform/core/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/core/file_kind.h"
#include "platform/core/temporary_files.h"

namespace {

// The folder part of a path with its slash, "" for a name in the current folder.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Replacing a symbolic link replaces the file it names, as writing through it would.
std::string ResolvedTarget(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

bool IsReplaceable(FileKind kind)
{
    return kind == FileKind::absent || kind == FileKind::regular;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path) : m_target(ResolvedTarget(path)) {}

ReplacingFile::~ReplacingFile()
{
    Discard();
}

bool ReplacingFile::Open()
{
    Discard();
    m_failed = false;
    m_refused = false;
    m_error = 0;
    if (!IsReplaceable(KindOfFile(m_target))) return Refuse();

    const std::string folder = FolderOf(m_target);
    // A hidden name made of the target's (shortened, so that the tail fits into the longest
    // name a folder takes), the process and a count. Mode 0666 lets the umask decide, as it
    // does for any new file.
    const std::string name = m_target.substr(folder.size()).substr(0, 200);
    static std::atomic<unsigned> count{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = folder + "." + name + "." + std::to_string(getpid()) + "." +
                                      std::to_string(count++) + ".tmp";
        m_fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = candidate;
            m_ticket = temporary_files::Remember(m_temporary);
            return true;
        }
        if (errno != EEXIST) break;
    }
    return Fail(errno);
}

bool ReplacingFile::Write(const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (!m_failed && size > 0) {
        if (m_fd < 0) return Fail(EBADF);
        const ssize_t written = write(m_fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return Fail(errno);
        if (written == 0) return Fail(ENOSPC);
        bytes += written;
        size -= std::size_t(written);
    }
    return !m_failed;
}

bool ReplacingFile::Commit()
{
    if (m_failed) return false;
    if (m_fd < 0) return Fail(EBADF);
    struct stat existing {};
    if (stat(m_target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) return Refuse();
        // The group first: changing it may clear the set-user-ID and set-group-ID bits, which
        // the mode then gives back. A group that the user is no member of stays the user's,
        // which fails no save.
        [[maybe_unused]] const int grouped = fchown(m_fd, static_cast<uid_t>(-1), existing.st_gid);
        fchmod(m_fd, existing.st_mode & 07777);
    }
    // The bytes reach the disk before the name does, so a crash leaves the old file or the
    // new one, never an empty one.
    if (fsync(m_fd) != 0) return Fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0 && errno != EINTR) return Fail(errno);
    if (rename(m_temporary.c_str(), m_target.c_str()) != 0) return Fail(errno);
    temporary_files::Forget(m_ticket);
    m_ticket = -1;
    m_temporary.clear();
    return true;
}

bool ReplacingFile::Refuse()
{
    m_refused = true;
    return Fail(KindOfFile(m_target) == FileKind::folder ? EISDIR : 0);
}

bool ReplacingFile::Fail(int error)
{
    m_failed = true;
    m_error = error;
    Discard();
    return false;
}

void ReplacingFile::Discard()
{
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    temporary_files::Forget(m_ticket);
    m_ticket = -1;
}
