#pragma once
// The printing module, loaded on first use from its place beside the suite's programs. For the
// document/view layer's own use.
#include <string>

#include "platform/docview/qt/printing_backend.h"

namespace printing {
// A module loaded, or why it could not be.
struct LoadedBackend {
    Backend* backend = nullptr;
    // What the user is told when backend is null.
    std::string failure;
};

// Loads the printing module in the file path names; it stays loaded.
LoadedBackend LoadBackend(const std::string& path);

// The suite's own printing module, loaded on the first call: its place is fixed relative to the
// running program, so that nothing from outside chooses the code that runs.
const LoadedBackend& SuiteBackend();

// Tells the user why printing is not available.
void ExplainUnavailable();
}  // namespace printing
