#include "platform/core/parallel_work.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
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

namespace {
// The CPUs of this process's CPU set; the set is grown until it holds every CPU the kernel
// knows, so that machines with more than CPU_SETSIZE CPUs count right. 0 when it cannot be read.
unsigned CoresOfCpuSet()
{
    for (int cpus = CPU_SETSIZE; cpus <= (1 << 16); cpus *= 2) {
        const std::unique_ptr<cpu_set_t, void (*)(cpu_set_t*)> set(
            CPU_ALLOC(cpus), [](cpu_set_t* allocated) { CPU_FREE(allocated); });
        if (!set) return 0;
        const std::size_t size = CPU_ALLOC_SIZE(cpus);
        if (sched_getaffinity(0, size, set.get()) == 0)
            return static_cast<unsigned>(CPU_COUNT_S(size, set.get()));
        if (errno != EINVAL) return 0;
    }
    return 0;
}

// The CPU quota of this process's control group, on the unified hierarchy (cgroup v2): the line
// "0::/path" of /proc/self/cgroup names the group, whose cpu.max holds the quota.
unsigned CoresOfCgroupQuota()
{
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    while (std::getline(groups, line)) {
        if (line.rfind("0::", 0) != 0) continue;
        std::ifstream cpuMax("/sys/fs/cgroup" + line.substr(3) + "/cpu.max");
        std::string limit;
        if (!std::getline(cpuMax, limit)) return 0;
        return CoresOfQuota(limit.c_str());
    }
    return 0;
}
}  // namespace

unsigned CoresOfQuota(const char* cpuMax)
{
    long long quota = 0;
    long long period = 0;
    if (std::sscanf(cpuMax, "%lld %lld", &quota, &period) != 2 || quota <= 0 || period <= 0)
        return 0;
    return static_cast<unsigned>(std::max(1LL, (quota + period - 1) / period));
}

unsigned UsableCores()
{
    unsigned cores = CoresOfCpuSet();
    if (cores == 0) cores = std::thread::hardware_concurrency();
    if (const unsigned quota = CoresOfCgroupQuota(); quota > 0 && (cores == 0 || quota < cores))
        cores = quota;
    return std::max(1u, cores);
}

unsigned HelpersFor(int count)
{
    if (count <= 1) return 0;
    return std::min(UsableCores(), static_cast<unsigned>(count)) - 1;
}
