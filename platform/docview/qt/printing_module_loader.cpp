#include "platform/docview/qt/printing_module_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/ui/message_box.h"
#include "platform/ui/qt/qt_text.h"

namespace {
// The module's file, relative to the folder of the running program; the build tree and an
// installed suite lay it out alike.
constexpr std::string_view kModuleFromProgram = SUITE_PRINTING_MODULE_FROM_PROGRAM;

std::string Failure(const std::string& path, const std::string& reason)
{
    return "Printing is not available: the printing module " + path + " could not be loaded (" +
           reason + ").";
}

// The loader's reason, without the path it starts with, which the message names already.
std::string LastLoaderError(const std::string& path)
{
    const char* error = dlerror();
    if (!error) return "no reason given";
    const std::string_view reason = error;
    const std::string named = path + ": ";
    return std::string(reason.starts_with(named) ? reason.substr(named.size()) : reason);
}

constexpr std::string_view kSpecial =
    "it is not a regular file but a device, a pipe or another special file";
constexpr std::string_view kCut = "it is cut short: it ends before its loadable segments do";

// An open file descriptor, closed when it goes.
struct OpenFile {
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    ~OpenFile()
    {
        if (fd >= 0) ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    const int fd;
};

// Whether the loadable segments that the module's program headers name lie within its size
// bytes; a file that is no module of this machine's kind is left to the loader.
bool SegmentsFit(int file, std::uint64_t size)
{
    ElfW(Ehdr) header{};
    if (::pread(file, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_phentsize != sizeof(ElfW(Phdr)))
        return true;
    const std::uint64_t tableSize = std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
    if (header.e_phoff > size || tableSize > size - header.e_phoff) return false;
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (::pread(file, segments.data(), tableSize, static_cast<off_t>(header.e_phoff)) !=
        static_cast<ssize_t>(tableSize))
        return false;
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type == PT_LOAD &&
            (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
            return false;
    }
    return true;
}

// The loader maps a module's loadable segments from its file as its program headers give them:
// a part beyond the file's end is mapped all the same and ends the program (SIGBUS) when it is
// touched, and a pipe holds the loader for ever. Empty when the file may be handed to the
// loader, which tells what else is wrong with it.
std::string DamageOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (!S_ISREG(status.st_mode)) return std::string(kSpecial);
    // Not blocking, in case a pipe took the name since it was looked at.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0) return {};
    if (!S_ISREG(status.st_mode)) return std::string(kSpecial);
    return SegmentsFit(file.fd, static_cast<std::uint64_t>(status.st_size)) ? std::string()
                                                                            : std::string(kCut);
}

printing::LoadedBackend LoadSuiteBackend()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {nullptr, Failure(std::string(kModuleFromProgram),
                                 "the program's own folder is unknown: " + error.message())};
    }
    return printing::LoadBackend(
        (program.parent_path() / kModuleFromProgram).lexically_normal().string());
}
}  // namespace

printing::LoadedBackend printing::LoadBackend(const std::string& path)
{
    if (const std::string damage = DamageOf(path); !damage.empty())
        return {nullptr, Failure(path, damage)};
    // Never closed: Qt's print support keeps objects alive until the program ends.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return {nullptr, Failure(path, LastLoaderError(path))};
    void* entry = dlsym(module, kBackendEntry);
    if (!entry) return {nullptr, Failure(path, LastLoaderError(path))};
    Backend* backend = reinterpret_cast<BackendEntry>(entry)(kBackendVersion);
    if (!backend) return {nullptr, Failure(path, "it belongs to another version of the suite")};
    return {backend, {}};
}

const printing::LoadedBackend& printing::SuiteBackend()
{
    static const LoadedBackend loaded = LoadSuiteBackend();
    return loaded;
}

void printing::ExplainUnavailable()
{
    AppMessageBox(qt_bridge::FromQt(QString::fromStdString(SuiteBackend().failure)),
                  MB_OK | MB_ICONWARNING);
}
