/*
 * Checks that FilledString offers its filler exactly the size asked for, that the count returned
 * becomes the length, and that an exception from the filler reaches the caller.
 */
#include "platform/core/filled_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

TEST(FilledString, HoldsWhatTheFillerWroteAndAsManyBytesAsItSaysItWrote)
{
    // In {5, 3} five bytes are offered and three written, so the length is 3; {1 << 20, 0} ends as
    // an empty string.
    const struct {
        std::size_t size;
        std::size_t written;
    } cases[] = {{0, 0}, {5, 5}, {5, 3}, {1 << 20, 1 << 20}, {1 << 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.written << " of " << c.size);
        std::size_t offered = 0;
        const std::string filled = FilledString(c.size, [&](char* storage, std::size_t room) {
            offered = room;
            std::memset(storage, 'x', c.written);
            return c.written;
        });
        EXPECT_EQ(offered, c.size);
        EXPECT_EQ(filled, std::string(c.written, 'x'));
    }
}

TEST(FilledString, WhatTheFillerThrowsComesThrough)
{
    EXPECT_THROW(FilledString(64,
                              [](char*, std::size_t) -> std::size_t {
                                  throw std::runtime_error("the file went away");
                              }),
                 std::runtime_error);
}
