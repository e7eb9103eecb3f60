#include "platform/core/filled_string.h"

#include <exception>

// This file alone is built to the newer standard, whose string lets its storage be written
// without zeroing it first (its build settings say so); the string it returns is the same
// type as everywhere else.
std::string FilledString(std::size_t size,
                         const std::function<std::size_t(char* storage, std::size_t size)>& fill)
{
    std::string filled;
    // The string's filler must not throw: what fill throws is kept and thrown again after.
    std::exception_ptr failure;
    filled.resize_and_overwrite(size, [&fill, &failure](char* storage, std::size_t length) {
        try {
            return fill(storage, length);
        } catch (...) {
            failure = std::current_exception();
            return std::size_t{0};
        }
    });
    if (failure) std::rethrow_exception(failure);
    return filled;
}
