#pragma once
// What a file is besides its bytes: its owner, its group and its extended attributes, the
// access control list among them. A file put in another's place by renaming takes these over
// first, so that the save changes nothing but the text.
#include <sys/stat.h>

#include <string>

// Gives the file open as fd the owner, the group and the extended attributes of the file at
// path (whose status is existing), and takes from it any attribute that file lacks (an access
// list inherited from the folder). False when any of them cannot be given: a user may give
// away no file, nor a group he is no member of, and only root sets the trusted attributes.
bool TakeAttributesOf(const std::string& path, const struct stat& existing, int fd);
