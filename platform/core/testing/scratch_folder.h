#pragma once
// What the tests of files share: a fresh folder that goes again with its contents, a lowered
// file-size limit standing in for a full disk, special files to save onto, and a child
// process to run what must not touch the test's own process.
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace scratch {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    explicit ScratchFolder(const char* prefix = "scratch")
    {
        std::string pattern =
            (fs::temp_directory_path() / (std::string(prefix) + "_XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

    // The names in a folder, sorted; hidden ones (a temporary file) included.
    static std::vector<std::string> NamesIn(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Names() const { return NamesIn(m_path); }

private:
    fs::path m_path;
};

inline std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteContents(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The file-size limit of the process, lowered for one scope: writes beyond it fail, as they
// do on a full disk, for every user alike. Its signal is ignored meanwhile, as every program's
// application object has it ignored; the class library's own tests have no such object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_signal)(int);
};

// What lstat says of a path: its type, mode, device number and link target, so that a test can
// tell that a special file is still exactly what it was.
struct Identity {
    mode_t mode = 0;
    dev_t device = 0;
    ino_t inode = 0;
    std::string linkTarget;
    bool operator==(const Identity&) const = default;
};

inline Identity IdentityOf(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return {};
    Identity identity{info.st_mode, info.st_rdev, info.st_ino, {}};
    if (S_ISLNK(info.st_mode)) identity.linkTarget = fs::read_symlink(path).string();
    return identity;
}

// A character device like the system's null device, made in the folder; false where the
// process may not make devices.
inline bool MakeNullDevice(const std::string& path)
{
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// Runs body in a child process and gives its exit status as waitpid reports it. The child
// never returns into the test: it ends with body's value.
inline int InChild(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// The unprivileged user that a child process of a test run as root becomes (nobody), so that
// the system checks permissions as it does for everyone else.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

// Makes a process that runs as root that user, with no other groups; false when it cannot.
// A process run as anyone else stays who it is.
inline bool AsUnprivilegedUser()
{
    if (geteuid() != 0) return true;
    return setgroups(0, nullptr) == 0 && setgid(kOtherGroup) == 0 && setuid(kOtherUser) == 0;
}

inline bool ExitedWith(int status, int code)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

}  // namespace scratch
