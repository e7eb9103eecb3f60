/*
 * Sorts a path into one of four kinds by a single stat; a failed stat counts as absent.
 */
#include "platform/core/file_kind.h"

#include <sys/stat.h>

FileKind KindOfFile(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return FileKind::absent;
    if (S_ISREG(status.st_mode)) return FileKind::regular;
    return S_ISDIR(status.st_mode) ? FileKind::folder : FileKind::special;
}
