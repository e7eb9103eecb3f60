// Blocks written whole and in order, whatever their sizes, and a write that the system cuts
// short failing with its cause after the bytes it took.
#include "platform/core/full_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/core/testing/scratch_folder.h"

namespace {

std::string Pattern(std::size_t size, char first)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(first + i % 23);
    return bytes;
}

// Writes the blocks into a new file at path; the error WriteFully gave.
int WriteBlocks(const std::string& path, const std::vector<std::string>& blocks)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    std::vector<iovec> parts;
    for (const std::string& block : blocks)
        parts.push_back({const_cast<char*>(block.data()), block.size()});
    const int error = WriteFully(fd, parts);
    close(fd);
    return error;
}

TEST(WriteFully, EveryBlockIsWrittenInOrderEmptyOnesAnywhere)
{
    const scratch::ScratchFolder folder("full_write");
    const std::string path = folder / "blocks";
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"", ""},
        {"length", Pattern(1'000'000, 'a')},
        {"", "x", "", Pattern(70'000, 'A'), ""},
        {Pattern(5, '0'), Pattern(3, 'k'), Pattern(4096, 'K'), "end"},
    };
    for (const auto& blocks : cases) {
        std::string expected;
        for (const std::string& block : blocks)
            expected += block;
        EXPECT_EQ(WriteBlocks(path, blocks), 0);
        EXPECT_EQ(scratch::Contents(path), expected) << blocks.size() << " blocks";
    }
}

// Under a file-size limit the system takes the bytes up to the limit and then refuses: the
// cause is told, and what was taken is the start of the blocks.
TEST(WriteFully, AWriteCutShortEndsWithTheCauseAfterTheBytesTaken)
{
    const scratch::ScratchFolder folder("full_write");
    const std::string path = folder / "limited";
    const std::string head(100, 'h');
    const std::string body = Pattern(10'000, 'b');
    const int status = scratch::InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{6000, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        return WriteBlocks(path, {head, body}) == EFBIG ? 0 : 1;
    });
    EXPECT_TRUE(scratch::ExitedWith(status, 0));
    EXPECT_EQ(scratch::Contents(path), head + body.substr(0, 5900));
}

}  // namespace
