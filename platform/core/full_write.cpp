/*
 * Carries whole writes and copies through system calls that may do only part of the work.
 * WriteFully sends many blocks per call and lets After move past what was taken; CopyFully reads a
 * piece and writes it out in an inner loop before reading the next. Interrupted calls are
 * repeated.
 */
#include "platform/core/full_write.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <vector>

namespace {
// The blocks after the first count bytes, the one written in part starting where it stopped.
std::span<iovec> After(std::span<iovec> blocks, std::size_t count)
{
    // With blocks of 3 and 5 bytes and a count of 4, the first block goes and the second loses one
    // byte, leaving 4. The count must not exceed the bytes in the blocks.
    while (!blocks.empty() && count >= blocks.front().iov_len) {
        count -= blocks.front().iov_len;
        blocks = blocks.subspan(1);
    }
    if (count > 0) {
        blocks.front().iov_base = static_cast<char*>(blocks.front().iov_base) + count;
        blocks.front().iov_len -= count;
    }
    return blocks;
}
}  // namespace

int WriteFully(int fd, std::span<iovec> blocks)
{
    // Empty blocks are passed over first, so that a call that takes nothing means a full disk.
    for (blocks = After(blocks, 0); !blocks.empty(); blocks = After(blocks, 0)) {
        // writev refuses more than IOV_MAX blocks at once; the others wait for a later turn.
        const int count = static_cast<int>(std::min<std::size_t>(blocks.size(), IOV_MAX));
        const ssize_t written = ::writev(fd, blocks.data(), count);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return ENOSPC;
        blocks = After(blocks, static_cast<std::size_t>(written));
    }
    return 0;
}

int CopyFully(int from, int to, off_t size)
{
    std::vector<char> buffer(std::min<off_t>(size, off_t{1} << 20));
    for (off_t at = 0; at < size;) {
        const ssize_t got =
            ::pread(from, buffer.data(), std::min<off_t>(size - at, off_t(buffer.size())), at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return EIO;
        for (ssize_t put = 0; put < got;) {
            const ssize_t written =
                ::pwrite(to, buffer.data() + put, std::size_t(got - put), at + put);
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return errno;
            if (written == 0) return ENOSPC;
            put += written;
        }
        at += got;
    }
    return 0;
}
