#include "platform/core/parallel_work.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

void RunOnThreads(unsigned helpers, const std::function<void(const std::atomic<bool>& stop)>& work)
{
    std::atomic<bool> stop{false};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto share = [&] {
        try {
            work(stop);
        } catch (...) {
            const std::lock_guard lock(failureLock);
            if (!failure) failure = std::current_exception();
            stop = true;
        }
    };
    {
        std::vector<std::jthread> threads;
        try {
            threads.reserve(helpers);
            for (unsigned n = 0; n < helpers; ++n)
                threads.emplace_back(share);
        } catch (const std::exception&) {
            // No more threads to be had (or no memory for one): the work gets done all the same.
        }
        share();
    }
    if (failure) std::rethrow_exception(failure);
}

unsigned HelpersFor(int count)
{
    if (count <= 1) return 0;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min(cores, static_cast<unsigned>(count)) - 1;
}
