/*
 * Makes an open file match another one in owner, group and extended attributes. Owner and group go
 * first, then the names the other file lacks are removed, and last its values are copied one by
 * one. The first step that fails ends the work with false and leaves the earlier steps done.
 */
#include "platform/core/file_attributes.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

namespace {

// The size asked first, then the bytes; a list that grew in between is asked for again.
template <typename Read>
bool ReadSized(Read read, std::vector<char>& bytes)
{
    // ERANGE means the data outgrew the buffer between the two calls, so both are made again; any
    // other error stays in errno, which Names reads.
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) return false;
        bytes.resize(static_cast<std::size_t>(size));
        const ssize_t got = read(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

// The names of the extended attributes, each ended by a NUL; none on a file system without.
bool Names(std::vector<std::string>& names, auto list)
{
    std::vector<char> bytes;
    if (!ReadSized(list, bytes)) return errno == ENOTSUP;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view name(bytes.data() + at);
        names.emplace_back(name);
        // The added 1 steps over the NUL: after "user.a" at 0 the next name starts at 7.
        at += name.size() + 1;
    }
    return true;
}

}  // namespace

bool TakeAttributesOf(const std::string& path, const struct stat& existing, int fd)
{
    struct stat own {};
    if (fstat(fd, &own) != 0) return false;
    // This comes before the attributes because on Linux a change of owner drops file capabilities,
    // which are themselves an extended attribute.
    if ((own.st_uid != existing.st_uid || own.st_gid != existing.st_gid) &&
        fchown(fd, existing.st_uid, existing.st_gid) != 0)
        return false;

    std::vector<std::string> theirs, ours;
    if (!Names(theirs, [&](char* list,
                           std::size_t size) { return llistxattr(path.c_str(), list, size); }) ||
        !Names(ours, [&](char* list, std::size_t size) { return flistxattr(fd, list, size); }))
        return false;
    for (const std::string& name : ours) {
        if (std::find(theirs.begin(), theirs.end(), name) == theirs.end() &&
            fremovexattr(fd, name.c_str()) != 0)
            return false;
    }
    std::vector<char> value;
    for (const std::string& name : theirs) {
        const auto read = [&](char* bytes, std::size_t size) {
            return lgetxattr(path.c_str(), name.c_str(), bytes, size);
        };
        if (!ReadSized(read, value) ||
            fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}
