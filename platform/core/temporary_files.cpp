#include "platform/core/temporary_files.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace temporary_files {
namespace {

// The signal handler may run at any moment, so the record is fixed in size and a slot holds
// its name in place: the handler allocates nothing and calls only async-signal-safe functions.
enum SlotState : int { kFree, kFilling, kInUse };
struct Slot {
    std::atomic<int> state{kFree};
    int folder = -1;
    char name[NAME_MAX + 1];
};
static_assert(std::atomic<int>::is_always_lock_free);

// As many saves at once as a program could sensibly run.
Slot g_slots[32];

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

extern "C" void RemoveAndEnd(int signal)
{
    const int savedErrno = errno;
    for (Slot& slot : g_slots) {
        if (slot.state.load() == kInUse) unlinkat(slot.folder, slot.name, 0);
    }
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(signal, &defaultAction, nullptr);
    // Blocked until the handler returns, and then it ends the process with the default action.
    raise(signal);
    errno = savedErrno;
}

// Looked at again for every file, so that a signal given back its default action since (by a
// program, or in a child process) is handled again.
void InstallHandler()
{
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : kSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0) continue;
        const bool isDefault = !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL;
        if (isDefault) sigaction(signal, &action, nullptr);
    }
}

}  // namespace

int Remember(int folder, const std::string& name)
{
    InstallHandler();

    if (name.size() > NAME_MAX) return -1;
    for (int ticket = 0; ticket < static_cast<int>(std::size(g_slots)); ++ticket) {
        Slot& slot = g_slots[ticket];
        int expected = kFree;
        if (!slot.state.compare_exchange_strong(expected, kFilling)) continue;
        slot.folder = folder;
        std::memcpy(slot.name, name.c_str(), name.size() + 1);
        slot.state.store(kInUse);
        return ticket;
    }
    return -1;
}

void Forget(int ticket)
{
    if (ticket >= 0 && ticket < static_cast<int>(std::size(g_slots))) {
        g_slots[ticket].state.store(kFree);
    }
}

}  // namespace temporary_files
