// The printing module that cannot be loaded is told of in one message, and nothing is loaded.
#include <gtest/gtest.h>

#include "platform/core/testing/scratch_folder.h"
#include "platform/docview/printing_module_loader.h"

namespace {
// Both rows already fail in dlopen, so neither reaches the lookup of the entry or the version
// check.
TEST(PrintingModuleLoader, AMissingFileOrOneThatIsNoModuleIsToldOfWithTheLoadersReason)
{
    const scratch::ScratchFolder folder("printing_module");
    const std::string missing = folder / "docview_printing.so";
    const std::string text = folder / "not a module.so";
    // 200 bytes are more than an ELF header takes, so the loader gets as far as rejecting the
    // content instead of calling the file too short.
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
        EXPECT_EQ(loaded.backend, nullptr) << path;
        EXPECT_EQ(loaded.failure, "Printing is not available: the printing module " + path +
                                      " could not be loaded (" + reason + ").");
    }
}

// Loads the real module, which must therefore be built and lie at its set place relative to this
// test's own executable, the program that /proc/self/exe names.
TEST(PrintingModuleLoader, TheSuitesModuleIsFoundBesideTheProgram)
{
    const printing::LoadedBackend& loaded = printing::SuiteBackend();
    EXPECT_NE(loaded.backend, nullptr) << loaded.failure;
}
}  // namespace
