#include "platform/core/replacing_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "platform/core/file_attributes.h"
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

// The permission bits that the umask leaves a new file, read without changing the umask, which
// another thread may be using meanwhile.
mode_t NewFileMode()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:"))
            return 0666 & ~mode_t(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    const mode_t mask = umask(022);
    umask(mask);
    return 0666 & ~mask;
}

// A file that only this process sees and that goes with its descriptor: in the folder open as
// folder where it takes one, else in the folder for temporary files. -1 with errno when none
// can be made.
int UnnamedPrivateFile(int folder)
{
    int fd = openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    const char* const temporaries = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    fd = open(temporaries, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
    // A file system that makes no unnamed files: a named one, unnamed at once.
    std::string pattern = std::string(temporaries) + "/.replacing.XXXXXX";
    fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) unlink(pattern.c_str());
    return fd;
}

// The copy of a file's old bytes while the new ones go over them; gone with the object.
struct KeptCopy {
    explicit KeptCopy(int inFolder) : folder(inFolder) {}
    ~KeptCopy()
    {
        if (fd >= 0) close(fd);
        if (!name.empty()) unlinkat(folder, name.c_str(), 0);
        temporary_files::Forget(ticket);
    }
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;

    int folder;
    int fd = -1;
    std::string name;  // empty for an unnamed copy
    int ticket = -1;
};

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0) close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    operator int() const { return m_fd; }

private:
    int m_fd;
};

// The signals that end a program, held back for one scope: a file being written in place is
// whole again, old or new, before one of them ends the program.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &m_saved);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_saved, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t m_saved;
};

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
    m_folderReadable = m_folder >= 0;
    if (m_folder >= 0) {
        RemoveStaleTemporaries();
    } else if (errno == EACCES) {
        m_folder = open(folderName, O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (m_folder < 0) return Fail(errno);

    m_beside = true;
    m_fd = CreateBeside(m_temporary, m_ticket);
    if (m_fd >= 0) return true;
    // A file the user may write in a folder he may not: the bytes wait elsewhere, and Commit
    // writes them into the file.
    if (errno == EACCES && kind == FileKind::regular) {
        m_beside = false;
        m_fd = UnnamedPrivateFile(m_folder);
        if (m_fd >= 0) return true;
    }
    return Fail(errno);
}

// Readable and writable by this user alone: the target's own permissions may be narrower than
// a new file's, and the bytes are the target's. Named as the temporary files of this process
// are and remembered for the signals that end it; -1 with errno when the folder takes none.
int ReplacingFile::CreateBeside(std::string& name, int& ticket) const
{
    static std::atomic<unsigned> count{0};
    const std::string prefix = TemporaryPrefix(m_name) + std::to_string(getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = prefix + std::to_string(count++) + ".tmp";
        const int fd =
            openat(m_folder, candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            name = candidate;
            ticket = temporary_files::Remember(m_folder, name);
            return fd;
        }
        if (errno != EEXIST) break;
    }
    return -1;
}

// Until this the folder's new entries may be lost with the power. A folder that may not be
// read opens only by name, which cannot be synced, so its whole file system is; one whose
// folders cannot be synced says EINVAL.
bool ReplacingFile::SyncFolder() const
{
    const int synced = m_folderReadable ? fsync(m_folder) : syncfs(m_fd);
    return synced == 0 || errno == EINVAL;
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
    if (fstatat(m_folder, m_name.c_str(), &existing, 0) != 0) {
        if (!m_beside) return Fail(errno);
        existing.st_mode = 0;
    } else if (!S_ISREG(existing.st_mode)) {
        return Refuse();
    }
    const bool exists = existing.st_mode != 0;
    // Renaming would part the file from its other names, or from an owner, a group or an
    // access list that the new file cannot be given.
    if (exists &&
        (!m_beside || existing.st_nlink > 1 || !TakeAttributesOf(m_target, existing, m_fd))) {
        const int error = WriteInPlace();
        if (error != 0) return error < 0 ? Refuse() : Fail(error);
        Discard();
        return true;
    }
    // After the owner and the group, whose change may clear the set-user-ID and set-group-ID
    // bits, and after the access list, which the mode's group bits then agree with.
    if (fchmod(m_fd, exists ? existing.st_mode & 07777 : NewFileMode()) != 0) return Fail(errno);
    // The bytes reach the disk before the name does, so a crash leaves the old file or the
    // new one, never an empty one.
    if (fsync(m_fd) != 0) return Fail(errno);
    if (renameat(m_folder, m_temporary.c_str(), m_folder, m_name.c_str()) != 0) return Fail(errno);
    m_temporary.clear();
    // And the new name reaches it before the save is done: until then a power cut may bring
    // the old file back.
    if (!SyncFolder()) return Fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0 && errno != EINTR) return Fail(errno);
    Discard();
    return true;
}

// The new bytes are copied over the old ones in the file itself, which so stays the same file
// with all it is. A copy of the old bytes is kept meanwhile: a failure half-way puts them back,
// and beside the file, where the folder takes one, the copy is on the disk before the file is
// touched, so that a crash half-way leaves it there (a later save of the file removes it).
// 0 when the new bytes are in the file, else the system's error number, and -1 for a target
// that is no longer a regular file.
int ReplacingFile::WriteInPlace() const
{
    const Descriptor target(
        openat(m_folder, m_name.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (target < 0) return errno;
    struct stat old {};
    struct stat fresh {};
    if (fstat(target, &old) != 0 || fstat(m_fd, &fresh) != 0) return errno;
    if (!S_ISREG(old.st_mode)) return -1;
    // Room for the longer text first, so that a full disk fails before anything changed; a
    // file system that cannot set room aside fails, if at all, on the way.
    if (fresh.st_size > old.st_size &&
        fallocate(target, FALLOC_FL_KEEP_SIZE, 0, fresh.st_size) != 0 && errno != EOPNOTSUPP)
        return errno;
    KeptCopy copy(m_folder);
    copy.fd = m_beside ? CreateBeside(copy.name, copy.ticket) : UnnamedPrivateFile(m_folder);
    if (copy.fd < 0) return errno;
    if (const int error = CopyFully(target, copy.fd, old.st_size); error != 0) return error;
    if (m_beside && (fsync(copy.fd) != 0 || !SyncFolder())) return errno;

    const SignalsHeld held;
    int error = CopyFully(m_fd, target, fresh.st_size);
    if (error == 0 && ftruncate(target, fresh.st_size) != 0) error = errno;
    if (error == 0 && fsync(target) != 0) error = errno;
    if (error != 0) {
        // The old bytes fit where they were; the step that failed is what the user is told.
        CopyFully(copy.fd, target, old.st_size);
        [[maybe_unused]] const int cut = ftruncate(target, old.st_size);
        fsync(target);
        return error;
    }
    // Writing by anyone but root clears the set-user-ID and set-group-ID bits; the owner may
    // give them back, and for anyone else the system keeps them cleared on purpose.
    struct stat now {};
    if (fstat(target, &now) == 0 && now.st_mode != old.st_mode && now.st_uid == geteuid() &&
        fchmod(target, old.st_mode & 07777) != 0)
        return errno;
    return 0;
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
