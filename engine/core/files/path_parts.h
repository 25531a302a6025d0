// A path split into the pieces resource code asks for. Paths inside the program use the
// backslash as their only separator.
#pragma once

#include <string>

struct PathParts {
    explicit PathParts(const std::string& path);

    std::string full;
    // Lower-case text after the last '.' of the file name; empty when it has none.
    std::string extension;
    // Text before the last backslash; empty when there is none.
    std::string folder;
    // The file name without its extension.
    std::string base;
    // folder + '\' + base (a leading backslash when the folder is empty).
    std::string folderAndBase;
};
