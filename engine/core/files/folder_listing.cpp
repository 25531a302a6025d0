/*
 * Sorts the platform's matches for a pattern into folder names and parsed file names, keeping the
 * order they arrive in.
 */
#include "core/files/folder_listing.h"

#include "platform/folders.h"

FolderListing::FolderListing(const std::string& searchPattern) : pattern(searchPattern) {
    for (const platform::FolderEntry& entry : platform::ListFolder(pattern)) {
        if (entry.isFolder) {
            folders.push_back(entry.name);
        } else {
            files.emplace_back(entry.name);
        }
    }
}
