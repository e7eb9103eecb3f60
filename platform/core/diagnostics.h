#pragma once
// Diagnostics of debug builds: trace lines tagged with their source file and line, the
// validity check of objects, and heap objects tagged with where they were made. Release
// builds (NDEBUG) compile all of it away.

#include <cstddef>
#include <cstdio>
#include <source_location>
#include <string>
#include <utility>

namespace diagnostics {

#ifdef NDEBUG
inline constexpr bool kEnabled = false;
#else
inline constexpr bool kEnabled = true;
#endif

// "mainfrm" for ".../shell/mainfrm.cpp": the tag that diagnostic lines carry.
std::string SourceTag(const char* path);

// Where the trace output goes; standard error unless a test redirects it.
using Sink = void (*)(const std::string& line);
Sink SetSink(Sink sink);
void Write(const std::string& line);

// A format string together with the place in the source that passed it.
struct TracePoint {
    const char* format;
    std::source_location where;
    TracePoint(const char* f, std::source_location w = std::source_location::current())
        : format(f), where(w)
    {
    }
};

std::string FormatLine(const TracePoint& point, const std::string& text);

}  // namespace diagnostics

// Trace("Failed to create toolbar\n") writes "mainfrm(64): Failed to create toolbar" in debug
// builds and nothing in release builds. The text is printf-formatted with the arguments.
template <typename... Args>
void Trace(diagnostics::TracePoint point, Args&&... args)
{
    if constexpr (diagnostics::kEnabled) {
        std::string text;
        if constexpr (sizeof...(Args) == 0) {
            text = point.format;
        } else {
            const int n = std::snprintf(nullptr, 0, point.format, args...);
            text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            std::snprintf(text.data(), text.size() + 1, point.format, args...);
        }
        diagnostics::Write(diagnostics::FormatLine(point, text));
    }
}
