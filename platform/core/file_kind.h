#pragma once
// What a path names, with symbolic links followed. Writing a file is only ever done over a
// regular file or where there is none: a pipe blocks whoever opens it, a device acts on what it
// stands for, and replacing either by renaming over it would destroy it.
#include <string>

enum class FileKind {
    absent,   // nothing there, or nothing that can be looked at: opening says why
    regular,  // a regular file
    folder,
    special,  // a pipe, a device, a socket
};

// path is in the file system's own encoding (UTF-8).
FileKind KindOfFile(const std::string& path);
