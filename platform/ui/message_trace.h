#pragma once
// The message trace, for those who run the programs to watch the class library work: with
// DOCVIEW_TRACE=1 in the environment, each message a window of the class library receives is
// written to standard error as one line, and so is each command's way along the routing chain;
// DOCVIEW_TRACE=commands writes the commands and their routing only. The variable is read once,
// at start; without it, tracing costs each message one test of a bool.
#include <string>

#include "platform/core/types.h"

class CCmdTarget;
class CWnd;

namespace message_trace {

enum class Level { off, commands, all };

// What a value of DOCVIEW_TRACE asks for: "1" everything, "commands" the commands; unset,
// empty or "0" nothing. Any other value traces nothing and says so on standard error.
Level LevelOf(const char* value);

namespace internal {
extern Level g_level;
}  // namespace internal

inline bool Tracing()
{
    return internal::g_level != Level::off;
}

// Replaces the level the environment gave (tests).
void SetLevel(Level level);

// The names of messages and commands as the headers spell them; empty when unknown.
const char* MessageName(UINT message);
const char* CommandName(UINT id);

// The line for a message wnd receives, with its arguments decoded, and no end of line.
std::string MessageLine(const CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam);
// Writes the message's line when the level asks for it.
void Received(const CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam);

// The routing of the commands that a message or an opened menu brings: while a route is open,
// each target asked about a command is noted, and a line says who took it, or that nobody did.
// Routing outside an open route (the bars' updates at every idle moment) is not written.
class Route {
public:
    Route()
    {
        if (Tracing()) Open();
    }
    ~Route()
    {
        if (m_open) Close();
    }
    Route(const Route&) = delete;
    Route& operator=(const Route&) = delete;

private:
    void Open();
    void Close();
    bool m_open = false;
};

// target's own message map was asked about command nID with code nCode, only whether it takes
// it (query) or to run it, and taken says whether it does.
void Asked(const CCmdTarget& target, UINT nID, int nCode, bool query, bool taken);

}  // namespace message_trace
