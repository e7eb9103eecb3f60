#pragma once
// ReplacingFile: writes a file so that it appears whole or not at all. The bytes go to a new
// temporary file in the target's folder; Commit makes them durable and renames that file over
// the target in one step. Until then the target is untouched, and a ReplacingFile that is
// destroyed without a successful Commit removes its temporary file again.
#include <cstddef>
#include <string>

class ReplacingFile {
public:
    // path is in the file system's own encoding (UTF-8).
    explicit ReplacingFile(std::string path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file; false when the folder does not take one.
    bool Open();
    // All of the bytes or a failure: a short write (a full disk) counts as one. After a failure
    // every later Write and the Commit fail too.
    bool Write(const void* data, std::size_t size);
    // The file takes the permissions of the file it replaces, or those of any new file.
    bool Commit();

private:
    void Discard();

    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    bool m_failed = false;
};
