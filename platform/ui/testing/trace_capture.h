#pragma once
// The message trace switched on for as long as the object lives, its lines caught where the
// programs write them, on standard error, which is redirected into a file meanwhile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/message_trace.h"

class TraceCapture {
public:
    explicit TraceCapture(message_trace::Level level)
        : m_file(std::tmpfile()), m_standardError(dup(STDERR_FILENO))
    {
        EXPECT_NE(m_file, nullptr);
        EXPECT_GE(m_standardError, 0);
        if (m_file) dup2(fileno(m_file), STDERR_FILENO);
        message_trace::SetLevel(level);
    }
    ~TraceCapture()
    {
        message_trace::SetLevel(message_trace::Level::off);
        if (m_standardError >= 0) {
            dup2(m_standardError, STDERR_FILENO);
            close(m_standardError);
        }
        if (m_file) std::fclose(m_file);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // The trace's lines written so far, without "trace: " and the end of line; what else went
    // to standard error (Qt's warnings) is left out. Reading starts the next batch afresh.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        if (!m_file) return lines;
        std::rewind(m_file);
        std::string line;
        for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file)) {
            if (c != '\n') {
                line += static_cast<char>(c);
                continue;
            }
            if (line.rfind(kPrefix, 0) == 0) lines.push_back(line.substr(kPrefix.size()));
            line.clear();
        }
        std::fflush(m_file);
        if (ftruncate(fileno(m_file), 0) == 0) std::rewind(m_file);
        return lines;
    }

private:
    static constexpr std::string_view kPrefix = "trace: ";
    std::FILE* m_file;
    int m_standardError;
};
