#pragma once
// Writing blocks to a descriptor whole: the system may take fewer bytes than asked (a signal, a
// disk filling up), so the rest is asked for again until all are written or a call fails.
#include <sys/uio.h>

#include <sys/types.h>

#include <span>

// Writes the blocks one after the other, as few calls to the system as it takes them in: a
// small block before a large one costs no call of its own. 0 when every byte was written, else
// the system's error number; ENOSPC when a call took no byte. The blocks are used up on the way.
int WriteFully(int fd, std::span<iovec> blocks);

// Copies the first size bytes of the file open as from over the start of the file open as to,
// whatever either descriptor's position. 0 when every byte was copied, else as WriteFully;
// EIO when from ends before size.
int CopyFully(int from, int to, off_t size);
