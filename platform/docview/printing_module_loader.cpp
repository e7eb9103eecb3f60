#include "platform/docview/printing_module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <string_view>
#include <system_error>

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
