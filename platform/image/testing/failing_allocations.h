#pragma once
// Memory that runs out on request, for tests of what a save does without it. A test binary
// that links this library gets its own global operator new and delete (on malloc and free):
// while a FailingAllocations lives, every request of at least its size fails, the throwing
// forms with std::bad_alloc and the nothrow forms with null.
#include <cstddef>

class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t fromBytes);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    // The requests refused since this object was made.
    std::size_t Refused() const;

private:
    std::size_t m_refusedBefore;
};
