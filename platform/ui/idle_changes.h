#pragma once
// Whether the idle update has anything to show anew. The bars show what the command routing
// answers, and those answers read only the program's objects and the keyboard's locks. The
// objects change only while a window handles a message (the program has one thread and no timers
// or queues of its own); the locks when the keyboard says so. Each of those notes a change here,
// so that an idle moment after anything else (a wake-up of the event loop for the display
// server's own traffic, a caret's blink) routes no command. Internal to the class library.
#include <cstdint>

namespace idle_changes {

// Stands while a window handles a message; once it ends, whatever the handler did counts as a
// change, also when it ended by an exception.
class Handling {
public:
    Handling();
    ~Handling();
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;
};

// Something the command states read changed outside any handler (the keyboard's locks).
void Note();

// Whether anything may have changed since the update that last took seen (0 for none yet): a
// change was noted since, or a message is being handled now, so that the idle moments of a
// dialog's loop inside a handler show what the handler did before it opened the dialog. Takes
// seen anew.
bool SinceLast(std::uint64_t& seen);

}  // namespace idle_changes
