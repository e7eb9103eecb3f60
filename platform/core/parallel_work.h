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

// The cores this process may run on: those of its CPU set (taskset, a container's cpuset), never
// more than a CPU quota of its control group (cgroup v2 cpu.max) allows, at least one.
unsigned UsableCores();

// The whole cores a cgroup v2 cpu.max line ("max 100000", "150000 100000") allows, rounded up;
// 0 when it sets no limit or cannot be read.
unsigned CoresOfQuota(const char* cpuMax);

// The helpers worth starting for count items: one thread per usable core, never more than the
// items.
unsigned HelpersFor(int count);

// Calls body(i, scratch) once for each i from 0 to count - 1, on this thread and helper threads,
// and returns when all are done. The threads take the indices one at a time in rising order, so
// items of very different cost keep every thread busy to the end. Each thread makes its scratch
// once with makeScratch() and hands it to every one of its items, to fill without sharing. A
// failure stops the loop as RunOnThreads does and is thrown again here.
template <typename MakeScratch, typename Body>
void ParallelFor(int count, MakeScratch makeScratch, Body body)
{
    if (count <= 0) return;
    std::atomic<int> next{0};
    RunOnThreads(HelpersFor(count), [&](const std::atomic<bool>& stop) {
        auto scratch = makeScratch();
        for (int i = next++; i < count && !stop; i = next++)
            body(i, scratch);
    });
}
