#include "platform/core/replacing_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <string_view>

#include "platform/core/file_kind.h"
#include "platform/core/full_write.h"
#include "platform/core/temporary_files.h"

namespace {

// The folder part of a path with its slash, "" for a name in the current folder.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Replacing a symbolic link replaces the file it names, as writing through it would, also when
// that file is not there yet. A chain of links that never ends gives ELOOP.
std::string ResolvedTarget(const std::string& path, int& error)
{
    std::string current = path;
    for (int hops = 0; hops <= 40; ++hops) {  // the system's own limit of links followed
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        char link[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), link, sizeof link);
        if (length <= 0 || length == sizeof link) return current;
        const std::string_view target(link, std::size_t(length));
        current =
            target.front() == '/' ? std::string(target) : FolderOf(current) + std::string(target);
    }
    error = ELOOP;
    return path;
}

bool IsReplaceable(FileKind kind)
{
    return kind == FileKind::absent || kind == FileKind::regular;
}

// The hidden name of a temporary file: the target's name (shortened, so that the tail fits
// into the longest name a folder takes), the process and a count. The process tells a later
// save whether the file is left over from one that never finished.
std::string TemporaryPrefix(const std::string& name)
{
    std::string prefix(1, '.');
    prefix.append(name, 0, 200).push_back('.');
    return prefix;
}

// The process of a temporary file's name that begins with prefix ("<process>.<count>.tmp"
// follows it), or 0 when the name is no temporary file's.
pid_t ProcessOfTemporary(std::string_view name, std::string_view prefix)
{
    constexpr std::string_view suffix = ".tmp";
    if (name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return 0;
    const std::string_view tail =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::size_t dot = tail.find('.');
    if (dot == std::string_view::npos) return 0;
    const std::string_view count = tail.substr(dot + 1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (count.empty() || !std::all_of(count.begin(), count.end(), isDigit)) return 0;
    pid_t process = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + dot, process);
    return error == std::errc() && end == tail.data() + dot ? process : 0;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path) : m_target(ResolvedTarget(path, m_linkError))
{
    m_name = m_target.substr(FolderOf(m_target).size());
}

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
    if (m_linkError != 0) return Fail(m_linkError);
    const FileKind kind = KindOfFile(m_target);
    if (!IsReplaceable(kind)) return Refuse();
    // Renaming over a file needs only the folder's permission; the user must be one who could
    // have written the file itself, or the save would take a file that is not theirs to change.
    if (kind == FileKind::regular && faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0)
        return Fail(errno);

    // Names relative to the folder: a target whose whole path is as long as a path may be has
    // a temporary file whose whole path would be longer.
    const std::string folder = FolderOf(m_target);
    // Open for reading, so that the same descriptor lists the folder for the files that
    // earlier saves left; a folder that may be written but not read is only named.
    const char* const folderName = folder.empty() ? "." : folder.c_str();
    m_folder = open(folderName, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder >= 0) {
        RemoveStaleTemporaries();
    } else if (errno == EACCES) {
        m_folder = open(folderName, O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (m_folder < 0) return Fail(errno);

    // Mode 0666 lets the umask decide, as it does for any new file.
    static std::atomic<unsigned> count{0};
    const std::string prefix = TemporaryPrefix(m_name) + std::to_string(getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = prefix + std::to_string(count++) + ".tmp";
        m_fd = openat(m_folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = candidate;
            m_ticket = temporary_files::Remember(m_folder, m_temporary);
            return true;
        }
        if (errno != EEXIST) break;
    }
    return Fail(errno);
}

// What a save that was ended before it could clean up (SIGKILL, a power cut) left beside the
// target. Only the files of processes that are gone go: another save may be running.
void ReplacingFile::RemoveStaleTemporaries() const
{
    const std::string prefix = TemporaryPrefix(m_name);
    alignas(dirent64) char entries[32768];
    for (;;) {
        const ssize_t got = getdents64(m_folder, entries, sizeof entries);
        if (got <= 0) return;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            const pid_t process = ProcessOfTemporary(entry->d_name, prefix);
            if (process <= 0 || process == getpid()) continue;
            if (kill(process, 0) == 0 || errno != ESRCH) continue;
            struct stat info {};
            if (fstatat(m_folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(info.st_mode))
                unlinkat(m_folder, entry->d_name, 0);
        }
    }
}

bool ReplacingFile::Write(const void* data, std::size_t size)
{
    iovec block{const_cast<void*>(data), size};
    return Write(std::span(&block, 1));
}

bool ReplacingFile::Write(std::span<iovec> blocks)
{
    if (m_failed) return false;
    if (m_fd < 0) return Fail(EBADF);
    const int error = WriteFully(m_fd, blocks);
    return error == 0 || Fail(error);
}

bool ReplacingFile::Commit()
{
    if (m_failed) return false;
    if (m_fd < 0) return Fail(EBADF);
    struct stat existing {};
    if (fstatat(m_folder, m_name.c_str(), &existing, 0) == 0) {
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
    if (renameat(m_folder, m_temporary.c_str(), m_folder, m_name.c_str()) != 0) return Fail(errno);
    m_temporary.clear();
    Discard();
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
        unlinkat(m_folder, m_temporary.c_str(), 0);
        m_temporary.clear();
    }
    // Forgotten before the folder closes, so that a signal never removes by a descriptor that
    // another file may have taken.
    temporary_files::Forget(m_ticket);
    m_ticket = -1;
    if (m_folder >= 0) {
        close(m_folder);
        m_folder = -1;
    }
}
