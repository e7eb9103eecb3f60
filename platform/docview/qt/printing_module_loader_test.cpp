// The printing module that cannot be loaded is told of in one message, and nothing is loaded.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/testing/scratch_folder.h"
#include "platform/docview/qt/printing_module_loader.h"

namespace {
// Spells out the loader's whole sentence a second time, so a change to its wording there must be
// made here too.
std::string Failure(const std::string& path, const std::string& reason)
{
    return "Printing is not available: the printing module " + path + " could not be loaded (" +
           reason + ").";
}

TEST(PrintingModuleLoader, AMissingFileOrOneThatIsNoModuleIsToldOfWithTheLoadersReason)
{
    const scratch::ScratchFolder folder("printing_module");
    const std::string missing = folder / "docview_printing.so";
    const std::string text = folder / "not a module.so";
    // 200 bytes are enough to fill an ELF header, but the magic bytes do not match, so the segment
    // check lets the file through and dlopen gives the reason.
    scratch::WriteContents(text, std::string(200, 'x'));
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {missing, "cannot open shared object file: No such file or directory"},
        {text, "invalid ELF header"},
    };
    for (const auto& [path, reason] : cases) {
        const printing::LoadedBackend loaded = printing::LoadBackend(path);
        // The loader's reason begins with the path, which is cut off before the message is built;
        // the comparison fails if the path is named twice.
        EXPECT_EQ(loaded.backend, nullptr) << path;
        EXPECT_EQ(loaded.failure, Failure(path, reason));
    }
}

// The loader maps a cut module past the file's end, and the program dies of SIGBUS as it
// touches that part; it waits for ever on a pipe. Each is tried in a child process, so that
// a module that is loaded all the same ends only the child.
TEST(PrintingModuleLoader, AModuleCutShortOrNoRegularFileIsRefusedBeforeItIsLoaded)
{
    const printing::LoadedBackend& suite = printing::SuiteBackend();
    ASSERT_NE(suite.backend, nullptr) << suite.failure;
    Dl_info where{};
    // The backend's address lies within the loaded module, so dladdr gives the file it came from
    // without the test repeating its location.
    ASSERT_NE(dladdr(suite.backend, &where), 0);
    const std::string module = where.dli_fname;
    const std::uintmax_t moduleSize = std::filesystem::file_size(module);
    // Ensures that the 4096 bytes kept below are less than half of the module.
    ASSERT_GT(moduleSize, 8192u) << module;

    const scratch::ScratchFolder folder("printing_module");
    const std::string cut = folder / "cut.so";
    const std::string headerOnly = folder / "header only.so";
    const std::string pipe = folder / "pipe.so";
    const std::string linked = folder / "link to the pipe.so";
    const std::string subfolder = folder / "folder.so";
    const std::string whole = scratch::Contents(module);
    scratch::WriteContents(cut, whole.substr(0, 4096));
    // With 64-bit ELF, 100 bytes hold the 64-byte header but leave 36 for the program headers,
    // less than one 56-byte entry, so the table itself does not fit.
    scratch::WriteContents(headerOnly, whole.substr(0, 100));
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // stat follows the link, so it is refused for what it points to.
    std::filesystem::create_symlink(pipe, linked);
    std::filesystem::create_directory(subfolder);
    const std::string special =
        "it is not a regular file but a device, a pipe or another special file";
    const std::string cutShort = "it is cut short: it ends before its loadable segments do";
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {cut, cutShort},   {headerOnly, cutShort},        {pipe, special},
        {linked, special}, {subfolder, "it is a folder"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        const int status = scratch::InChild([&path = path, &reason = reason] {
            // Should the loader block on the pipe, SIGALRM ends the child after 20 seconds and the
            // test fails instead of hanging.
            alarm(20);
            const printing::LoadedBackend loaded = printing::LoadBackend(path);
            if (loaded.backend == nullptr && loaded.failure == Failure(path, reason)) return 0;
            std::fprintf(stderr, "%s\n", loaded.failure.c_str());
            return 1;
        });
        EXPECT_TRUE(scratch::ExitedWith(status, 0))
            << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                    : "exit status " + std::to_string(WEXITSTATUS(status)));
    }
    EXPECT_EQ(scratch::IdentityOf(pipe).mode & S_IFMT, S_IFIFO);
}

TEST(PrintingModuleLoader, TheSuitesModuleIsFoundBesideTheProgram)
{
    // The place is worked out from the running program, here the test itself, so the module must
    // lie at the same relative path from the test's folder.
    const printing::LoadedBackend& loaded = printing::SuiteBackend();
    EXPECT_NE(loaded.backend, nullptr) << loaded.failure;
}
}  // namespace
