#include "core/files/path_parts.h"

#include "core/strings.h"

PathParts::PathParts(const std::string& path) : full(path) {
    const size_t slash = path.rfind('\\');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Only a dot of the file name itself starts an extension: folders such as ".local" hold
    // dots too.
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && dot < nameStart) dot = std::string::npos;
    if (dot != std::string::npos) extension = ToLower(path.substr(dot + 1));
    if (slash != std::string::npos) folder = path.substr(0, slash);
    base = path.substr(nameStart, (dot == std::string::npos ? path.size() : dot) - nameStart);
    folderAndBase = folder + '\\' + base;
}
