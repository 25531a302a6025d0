/*
 * Runs PathParts over a table of backslash paths and compares the full path, extension, folder,
 * base, and folder joined with base that it exposes.
 */
#include "core/files/path_parts.h"

#include <gtest/gtest.h>

namespace {

TEST(PathPartsTest, SplitsPaths) {
    struct Case {
        const char* path;
        const char* extension;
        const char* folder;
        const char* base;
        const char* folderAndBase;
    };
    // Only a dot after the last backslash starts an extension, and the last such dot wins:
    // wall.tar.GZ gives base wall.tar and extension gz, while a.b\c has none. The joining
    // backslash stays even when the folder is empty, so wall becomes \wall.
    const Case cases[] = {
        {"data\\Textures\\Wall.PNG", "png", "data\\Textures", "Wall", "data\\Textures\\Wall"},
        {"wall", "", "", "wall", "\\wall"},
        {"wall.tar.GZ", "gz", "", "wall.tar", "\\wall.tar"},
        {"\\home\\u\\.local\\share", "", "\\home\\u\\.local", "share", "\\home\\u\\.local\\share"},
        {"a.b\\c", "", "a.b", "c", "a.b\\c"},
        {"dir\\", "", "dir", "", "dir\\"},
        {"", "", "", "", "\\"},
    };
    for (const Case& c : cases) {
        const PathParts parts(c.path);
        EXPECT_EQ(parts.full, c.path);
        EXPECT_EQ(parts.extension, c.extension) << c.path;
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.base, c.base) << c.path;
        EXPECT_EQ(parts.folderAndBase, c.folderAndBase) << c.path;
    }
}

}  // namespace
