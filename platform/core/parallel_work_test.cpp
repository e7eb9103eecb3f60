// Work shared with helper threads: every thread takes part, and a failure in any of them stops
// the others and reaches the calling thread, a helper's running out of memory too.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <thread>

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
}  // namespace
