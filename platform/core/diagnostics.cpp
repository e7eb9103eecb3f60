/*
 * Builds trace lines from a source tag, a line number and a text, and passes them to the one
 * output function that sink holds for the whole program.
 */
#include "platform/core/diagnostics.h"

#include <iostream>

namespace diagnostics {
namespace {

void WriteToStandardError(const std::string& line) { std::cerr << line << std::flush; }

Sink sink = WriteToStandardError;

}  // namespace

std::string SourceTag(const char* path)
{
    std::string tag(path);
    if (const auto slash = tag.find_last_of('/'); slash != std::string::npos) {
        tag.erase(0, slash + 1);
    }
    // The folders are gone by now, so only dots in the file name count: "src.d/a.test.cpp" gives
    // "a".
    if (const auto dot = tag.find('.'); dot != std::string::npos) tag.erase(dot);
    return tag;
}

Sink SetSink(Sink next)
{
    // The old sink is returned so that the caller can restore it. Null selects standard error.
    const Sink previous = sink;
    sink = next ? next : WriteToStandardError;
    return previous;
}

void Write(const std::string& line) { sink(line); }

std::string FormatLine(const TracePoint& point, const std::string& text)
{
    return SourceTag(point.where.file_name()) + "(" + std::to_string(point.where.line()) +
           "): " + text;
}

}  // namespace diagnostics
