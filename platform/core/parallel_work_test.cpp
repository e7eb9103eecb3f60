// Work shared with helper threads: every thread takes part, and a failure in any of them stops
// the others and reaches the calling thread, a helper's running out of memory too.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/parallel_work.h"

namespace {
// Waits until stop is set, giving up after a long while so that a fault cannot hang the test.
void WaitForStop(const std::atomic<bool>& stop)
{
    // The loop may also end by its count, so callers look at stop again afterwards to learn which
    // it was.
    for (long n = 0; n < 100'000'000 && !stop; ++n)
        std::this_thread::yield();
}

TEST(RunOnThreads, TheCallerAndTheHelpersShareTheWorkUntilNoneIsLeft)
{
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<int> threads{0};
    RunOnThreads(3, [&](const std::atomic<bool>& stop) {
        // Counted before the loop, so a thread that starts late and finds no index left still
        // counts as having taken part.
        ++threads;
        // The atomic increment hands each index to one thread. Each of the four threads ends on an
        // index past the last, so next finishes at 1004 while done is 1000.
        for (int i = next++; i < 1000 && !stop; i = next++)
            ++done;
    });
    EXPECT_EQ(done, 1000);
    EXPECT_EQ(threads, 4);
    RunOnThreads(0, [&](const std::atomic<bool>&) { ++threads; });
    EXPECT_EQ(threads, 5) << "without helpers the caller does it all";
}

TEST(RunOnThreads, AHelperRunningOutOfMemoryStopsTheWorkAndTheCallerGetsTheFailure)
{
    const std::thread::id caller = std::this_thread::get_id();
    // Needs no atomic: the helpers throw before they reach it, so only the calling thread writes
    // it.
    bool callerStopped = false;
    EXPECT_THROW(RunOnThreads(2,
                              [&](const std::atomic<bool>& stop) {
                                  // The exception is caught on the helper's own thread, which
                                  // keeps the first one and sets stop; the caller rethrows it
                                  // after its own share returns.
                                  if (std::this_thread::get_id() != caller) throw std::bad_alloc();
                                  WaitForStop(stop);
                                  callerStopped = stop;
                              }),
                 std::bad_alloc);
    // Stays false if WaitForStop gave up, that is, if the helpers' failure never set the flag.
    EXPECT_TRUE(callerStopped);
}

TEST(RunOnThreads, TheCallersFailureWaitsForTheHelpersToStop)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> stoppedHelpers{0};
    EXPECT_THROW(RunOnThreads(2,
                              [&](const std::atomic<bool>& stop) {
                                  // The caller's share is caught like a helper's: stop is set, the
                                  // helpers are joined, and only then is the exception thrown
                                  // again.
                                  if (std::this_thread::get_id() == caller)
                                      throw std::runtime_error("the caller's");
                                  WaitForStop(stop);
                                  // A helper that starts after the failure finds stop already set
                                  // and is counted as well.
                                  if (stop) ++stoppedHelpers;
                              }),
                 std::runtime_error);
    EXPECT_EQ(stoppedHelpers, 2) << "both helpers had ended when the failure came through";
}

TEST(ParallelFor, EveryIndexOnceEachThreadWithItsOwnScratch)
{
    // 0 returns before any scratch is made, 1 runs on the caller alone, 2 allows one helper at
    // most, and 997 leaves many items to each thread.
    for (const int count : {0, 1, 2, 997}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> calls(static_cast<std::size_t>(count));
        std::mutex scratchesLock;
        std::vector<std::shared_ptr<std::vector<int>>> scratches;
        ParallelFor(
            count,
            [&] {
                const std::lock_guard lock(scratchesLock);
                // The test keeps a second owner of each scratch, so that the contents can be read
                // after the threads have ended. The lock covers only this list, which all threads
                // add to.
                return scratches.emplace_back(std::make_shared<std::vector<int>>());
            },
            [&](int i, const std::shared_ptr<std::vector<int>>& scratch) {
                // No lock here: the vector belongs to the running thread. The counters in calls
                // are shared by all threads and therefore atomic.
                scratch->push_back(i);
                ++calls[std::size_t(i)];
            });
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(calls[std::size_t(i)], 1) << "index " << i;
        // An upper bound only, because fewer helpers run when the system refuses more threads.
        EXPECT_LE(scratches.size(), HelpersFor(count) + 1);
        std::size_t items = 0;
        for (const auto& scratch : scratches)
            items += scratch->size();
        EXPECT_EQ(items, std::size_t(count)) << "each item went into its own thread's scratch";
    }
}

TEST(ParallelFor, NeverMoreThreadsThanItems)
{
    EXPECT_EQ(HelpersFor(0), 0u);
    EXPECT_EQ(HelpersFor(1), 0u);
    // The smaller of cores and items, less the caller: 0 on a single core, otherwise 1.
    EXPECT_LE(HelpersFor(2), 1u);
    EXPECT_EQ(HelpersFor(1'000'000), UsableCores() - 1);
}

// A child process put on two of the cores, as taskset or a container's CPU set would, sizes its
// pool from those two however many the machine has.
TEST(ParallelFor, OneThreadPerCoreOfTheCpuSetTheProcessMayRunOn)
{
    cpu_set_t mine;
    ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
    if (CPU_COUNT(&mine) < 2) GTEST_SKIP() << "this process may run on one core only";
    cpu_set_t two;
    CPU_ZERO(&two);
    // Takes the first two CPUs this process may use: from 3, 5 and 7 it picks 3 and 5. Fixed
    // numbers such as 0 and 1 might lie outside the permitted set.
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu) {
        if (CPU_ISSET(cpu, &mine)) CPU_SET(cpu, &two);
    }
    // The narrowed CPU set stays with the child, so the tests that follow in this process keep all
    // their cores.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set before any helper starts, since new threads inherit the CPU set of the thread that
        // creates them. The child leaves by _exit, so it never returns into the test runner.
        if (sched_setaffinity(0, sizeof two, &two) != 0) _exit(100);
        std::mutex lock;
        std::vector<std::thread::id> threads;
        ParallelFor(
            1000,
            [&] {
                // The scratch factory runs once per thread, so the list ends up with one entry for
                // each thread that took part.
                const std::lock_guard guard(lock);
                threads.push_back(std::this_thread::get_id());
                return 0;
            },
            [](int, int&) { std::this_thread::sleep_for(std::chrono::microseconds(10)); });
        // The cores it counts and the threads that took part, as one exit status.
        _exit(static_cast<int>(UsableCores() * 10 + threads.size()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 100) << "sched_setaffinity failed";
    // Two cores and two threads arrive as 2 * 10 + 2 = 22, taken apart here by division and
    // remainder.
    EXPECT_EQ(WEXITSTATUS(status) / 10, 2) << "usable cores";
    EXPECT_EQ(WEXITSTATUS(status) % 10, 2) << "threads of the loop: the caller and one helper";
}

TEST(UsableCores, ACgroupQuotaInWholeCoresRoundedUp)
{
    // Rounding up adds period - 1 before dividing: 150000 gives 249999 / 100000 = 2, and 1000
    // gives 100999 / 100000 = 1. Text without two numbers, and a quota or period of zero or less,
    // gives 0.
    const struct {
        const char* cpuMax;
        unsigned cores;
    } cases[] = {
        {"max 100000", 0},   {"200000 100000", 2}, {"150000 100000", 2},
        {"50000 100000", 1}, {"1000 100000", 1},   {"", 0},
        {"garbage", 0},      {"0 100000", 0},      {"100000 0", 0},
        {"-1 100000", 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CoresOfQuota(each.cpuMax), each.cores) << '"' << each.cpuMax << '"';
}

TEST(ParallelFor, AFailingItemStopsTheLoopAndReachesTheCaller)
{
    // Counts the items past the failing one that were still begun.
    std::atomic<int> after{0};
    EXPECT_THROW(ParallelFor(
                     1000, [] { return 0; },
                     [&](int i, int&) {
                         if (i == 10) throw std::bad_alloc();
                         if (i > 10) {
                             ++after;
                             // Slows the other threads, so that the stop flag is set long before
                             // they could use up the items.
                             std::this_thread::sleep_for(std::chrono::milliseconds(1));
                         }
                     }),
                 std::bad_alloc);
    // Items 11 to 999 would make 989 if the loop ran on; a few may start before the flag is seen,
    // so the bound is loose.
    EXPECT_LT(after, 900) << "the threads stopped taking items";
}
}  // namespace
