/*
 * Puts a size check in front of malloc for the plain and nothrow forms of operator new. The
 * threshold and the count of refusals are shared by the whole process: a FailingAllocations object
 * sets the first and measures the second from its own construction.
 */
#include "platform/image/testing/failing_allocations.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// SIZE_MAX stands for no limit. With a threshold of 1000, a request for 999 bytes succeeds and one
// for 1000 is refused and counted.
std::atomic<std::size_t> g_failFrom{SIZE_MAX};
std::atomic<std::size_t> g_refused{0};

void* Allocate(std::size_t size) noexcept
{
    if (size >= g_failFrom.load(std::memory_order_relaxed)) {
        ++g_refused;
        return nullptr;
    }
    // malloc(0) may return null, which the callers would take for exhausted memory.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size)
{
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

FailingAllocations::FailingAllocations(std::size_t fromBytes) : m_refusedBefore(g_refused)
{
    g_failFrom = fromBytes;
}

FailingAllocations::~FailingAllocations()
{
    // Lifts the limit altogether; an earlier threshold is not restored.
    g_failFrom = SIZE_MAX;
}

std::size_t FailingAllocations::Refused() const
{
    return g_refused - m_refusedBefore;
}

void* operator new(std::size_t size)
{
    return AllocateOrThrow(size);
}

void* operator new[](std::size_t size)
{
    return AllocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
