#include "platform/core/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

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
            return true;
        }
        if (errno != EEXIST) break;
    }
    m_failed = true;
    return false;
}

bool ReplacingFile::Write(const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (!m_failed && size > 0) {
        const ssize_t written = m_fd < 0 ? -1 : write(m_fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            m_failed = true;
            break;
        }
        bytes += written;
        size -= std::size_t(written);
    }
    return !m_failed;
}

bool ReplacingFile::Commit()
{
    if (m_failed || m_fd < 0) return false;
    struct stat existing {};
    if (stat(m_target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        fchmod(m_fd, existing.st_mode & 07777);
    }
    // The bytes reach the disk before the name does, so a crash leaves the old file or the
    // new one, never an empty one.
    const bool written = fsync(m_fd) == 0;
    const bool closed = close(m_fd) == 0;
    m_fd = -1;
    if (!written || !closed || rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        m_failed = true;
        Discard();
        return false;
    }
    m_temporary.clear();
    return true;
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
}
