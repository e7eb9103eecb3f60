#pragma once
// Fixed character arrays that hold a zero-terminated text, as C programs keep them.
#include <cstddef>
#include <cstring>

#include "platform/core/object.h"

// Copies text with its terminating zero into buffer, as strcpy does, but never past the
// buffer's end: a text that does not fit fails the debug check and is cut short, still
// terminated, in release builds.
template <std::size_t N>
void CopyText(char (&buffer)[N], const char* text)
{
    static_assert(N > 0);
    const std::size_t length = std::strlen(text);
    Assert(length < N);
    const std::size_t copied = length < N ? length : N - 1;
    std::memcpy(buffer, text, copied);
    buffer[copied] = '\0';
}
