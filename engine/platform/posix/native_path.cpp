/*
 * Converts between backslash and slash paths, and finds files whose names on disk differ from the
 * requested ones only in case. ToNativePath and ToProgramPath merely swap separators; ResolvePath
 * also asks the disk. It tries the path as written first, so folders are scanned only when that
 * fails.
 */
#include "platform/native_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

bool Exists(const std::string& path) {
    struct stat info;
    // lstat does not follow links, so a dangling link counts as existing.
    return lstat(path.c_str(), &info) == 0;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The entry of `folder` equal to `name` ignoring case; empty when there is none.
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::vector<std::string> matches;
    while (const dirent* entry = readdir(dir)) {
        if (EqualIgnoringCase(entry->d_name, name)) matches.emplace_back(entry->d_name);
    }
    closedir(dir);
    if (matches.empty()) return {};
    // The smallest name in byte order makes the choice independent of readdir's order: "README"
    // wins over "Readme".
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::string ToNativePath(const std::string& programPath) {
    std::string out(programPath);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string ToProgramPath(const std::string& nativePath) {
    std::string out(nativePath);
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

std::string ResolvePath(const std::string& programPath) {
    const std::string native = ToNativePath(programPath);
    if (native.empty() || Exists(native)) return native;

    std::string resolved;
    size_t begin = 0;
    if (native[0] == '/') {
        resolved = "/";
        begin = 1;
    }
    // Below a missing component there is nothing to search, so the rest stays as written. With
    // only "data" on disk, "Data\New\A.txt" becomes "data/New/A.txt", a path that can still be
    // used for creation.
    bool missing = false;
    while (begin <= native.size()) {
        size_t end = native.find('/', begin);
        if (end == std::string::npos) end = native.size();
        std::string component = native.substr(begin, end - begin);
        const bool special = component.empty() || component == "." || component == "..";
        if (!missing && !special && !Exists(resolved + component)) {
            const std::string found =
                FindEntryIgnoringCase(resolved.empty() ? "." : resolved, component);
            if (found.empty()) {
                missing = true;
            } else {
                component = found;
            }
        }
        resolved += component;
        // A slash is added only where the input had one, so "a/" keeps its ending and "a" gains
        // none.
        if (end < native.size()) resolved += '/';
        begin = end + 1;
    }
    return resolved;
}

}  // namespace platform
