// The entries of one folder that match a wildcard pattern, such as "data\*.*" or an exact
// name. Names match ignoring letter case and come sorted by name, so which of two entries
// wins never depends on the file system.
#pragma once

#include <string>
#include <vector>

#include "core/files/path_parts.h"

struct FolderListing {
    explicit FolderListing(const std::string& pattern);

    std::string pattern;
    std::vector<std::string> folders;
    // Each made from the entry's name alone.
    std::vector<PathParts> files;
};
