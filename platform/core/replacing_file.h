#pragma once
// ReplacingFile: writes a file so that it appears whole or not at all. The bytes go to a new
// temporary file in the target's folder, which no one but the user may read; Commit gives it
// what the target is (its permission bits, owner, group and extended attributes, the access
// control list among them), makes it durable and renames it over the target in one step, and
// syncs the folder, so that the save holds when the power goes. Until then the target is
// untouched, and a ReplacingFile that is destroyed without a successful Commit removes its
// temporary file again, as does a signal that ends the program meanwhile (see
// temporary_files.h).
//
// Where renaming would change what the target is (it has other names, or an owner, group or
// attribute that the new file cannot be given, or it lies in a folder that the user may not
// write), Commit writes the bytes into the target itself instead, which keeps all of that. A
// copy of the old bytes is kept until the new ones are whole on the disk, and a failure on the
// way puts them back; the signals above wait until then. The bytes wait meanwhile in the folder
// as above or, where it takes no file, unnamed in the folder for temporary files.
//
// Only a regular file is replaced: a target that exists and is anything else after following
// links (a folder, a pipe, a device) makes Open and Commit fail and is left as it is. So is a
// file that the user could not open for writing, though the folder would let it be replaced.
// A link is written through, also one whose file is not there yet; a loop of links fails.
//
// The temporary file is named after the target and the process: a later save of the same
// target removes the ones left by processes that are gone (killed outright, a power cut).
#include <sys/uio.h>

#include <cstddef>
#include <span>
#include <string>

class ReplacingFile {
public:
    // path is in the file system's own encoding (UTF-8).
    explicit ReplacingFile(std::string path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file; false when the folder does not take one or the target is no
    // regular file.
    bool Open();
    // All of the bytes or a failure: a short write (a full disk) counts as one. After a failure
    // every later Write and the Commit fail too.
    bool Write(const void* data, std::size_t size);
    // The blocks one after the other, in as few calls to the system as it takes; they are used
    // up on the way.
    bool Write(std::span<iovec> blocks);
    // The file keeps the permission bits, owner, group and extended attributes of the file it
    // replaces; a new file gets the permission bits of any new file. Failing to give them
    // fails the save.
    bool Commit();

    // Why the step that failed did: the target exists and is no regular file.
    bool RefusedTarget() const { return m_refused; }
    // The system's error number of the step that failed; EISDIR for a target that is a folder,
    // 0 for another refused target or when nothing failed.
    int Error() const { return m_error; }

private:
    int CreateBeside(std::string& name, int& ticket) const;
    bool SyncFolder() const;
    int WriteInPlace() const;
    bool Refuse();
    bool Fail(int error);
    void Discard();
    void RemoveStaleTemporaries() const;

    int m_linkError = 0;            // of following the links of the path given
    std::string m_target;           // the path given, its links followed
    std::string m_name;             // the target's name in its folder
    int m_folder = -1;              // the target's folder, open from Open until Commit or a failure
    bool m_folderReadable = false;  // else it is open by name only
    bool m_beside = true;           // the temporary file is in the target's folder, else unnamed
    std::string m_temporary;        // the temporary file's name in the folder
    int m_fd = -1;
    int m_ticket = -1;  // of the temporary file in the record that a signal cleans up
    bool m_failed = false;
    bool m_refused = false;
    int m_error = 0;
};
