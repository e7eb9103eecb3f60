// Work shared with helper threads: every thread takes part, and a failure in any of them stops
// the others and reaches the calling thread, a helper's running out of memory too.
#include <gtest/gtest.h>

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
    for (long n = 0; n < 100'000'000 && !stop; ++n)
        std::this_thread::yield();
}

TEST(RunOnThreads, TheCallerAndTheHelpersShareTheWorkUntilNoneIsLeft)
{
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<int> threads{0};
    RunOnThreads(3, [&](const std::atomic<bool>& stop) {
        ++threads;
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
    bool callerStopped = false;
    EXPECT_THROW(RunOnThreads(2,
                              [&](const std::atomic<bool>& stop) {
                                  if (std::this_thread::get_id() != caller) throw std::bad_alloc();
                                  WaitForStop(stop);
                                  callerStopped = stop;
                              }),
                 std::bad_alloc);
    EXPECT_TRUE(callerStopped);
}

TEST(RunOnThreads, TheCallersFailureWaitsForTheHelpersToStop)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> stoppedHelpers{0};
    EXPECT_THROW(RunOnThreads(2,
                              [&](const std::atomic<bool>& stop) {
                                  if (std::this_thread::get_id() == caller)
                                      throw std::runtime_error("the caller's");
                                  WaitForStop(stop);
                                  if (stop) ++stoppedHelpers;
                              }),
                 std::runtime_error);
    EXPECT_EQ(stoppedHelpers, 2) << "both helpers had ended when the failure came through";
}

TEST(ParallelFor, EveryIndexOnceEachThreadWithItsOwnScratch)
{
    for (const int count : {0, 1, 2, 997}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> calls(static_cast<std::size_t>(count));
        std::mutex scratchesLock;
        std::vector<std::shared_ptr<std::vector<int>>> scratches;
        ParallelFor(
            count,
            [&] {
                const std::lock_guard lock(scratchesLock);
                return scratches.emplace_back(std::make_shared<std::vector<int>>());
            },
            [&](int i, const std::shared_ptr<std::vector<int>>& scratch) {
                scratch->push_back(i);
                ++calls[std::size_t(i)];
            });
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(calls[std::size_t(i)], 1) << "index " << i;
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
    EXPECT_LE(HelpersFor(2), 1u);
    EXPECT_EQ(HelpersFor(1'000'000), std::max(1u, std::thread::hardware_concurrency()) - 1);
}

TEST(ParallelFor, AFailingItemStopsTheLoopAndReachesTheCaller)
{
    std::atomic<int> after{0};
    EXPECT_THROW(ParallelFor(
                     1000, [] { return 0; },
                     [&](int i, int&) {
                         if (i == 10) throw std::bad_alloc();
                         if (i > 10) {
                             ++after;
                             std::this_thread::sleep_for(std::chrono::milliseconds(1));
                         }
                     }),
                 std::bad_alloc);
    EXPECT_LT(after, 900) << "the threads stopped taking items";
}
}  // namespace
