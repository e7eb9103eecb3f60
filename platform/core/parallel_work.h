#pragma once
// Long work shared by this thread and helper threads, which the caller waits for. A failure in
// any of them (running out of memory, say) stops the others at their next look at the stop flag
// and is thrown again on the calling thread once all have ended, where the failure of any other
// step of the work is handled; it never ends the process from a helper thread.
#include <atomic>
#include <functional>

// Runs work on this thread and on up to helpers more, each until it returns; work returns as
// soon as it sees stop set. Fewer helpers run when the system has no more threads to give.
void RunOnThreads(unsigned helpers, const std::function<void(const std::atomic<bool>& stop)>& work);
