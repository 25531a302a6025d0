/*
 * Lists folders, creates, removes and renames files, and finds the current, program and data
 * folders for callers that use backslash paths. Paths coming in pass through ResolvePath, which
 * tolerates a different case on disk; the folder getters send theirs back through ToProgramPath.
 * ListFolder joins the two halves: it splits the pattern into folder and mask, then filters the
 * entries with MatchesPattern.
 */
#include "platform/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/native_path.h"

namespace platform {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// On a mismatch the latest star swallows one more character and matching resumes behind it. For
// "*ab" and "aab", the first try fails at the second "a", the star takes the first one, and "ab"
// then matches.
bool MatchFrom(const char* name, const char* pattern) {
    // Iterative '*' matching with one back-track point keeps this linear in practice.
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name) {
        if (*pattern == '*') {
            starPattern = ++pattern;
            starName = name;
        } else if (*pattern == '?' || (*pattern && LowerAscii(*pattern) == LowerAscii(*name))) {
            ++pattern;
            ++name;
        } else if (starPattern) {
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

// The entry's type usually settles it without a system call. Only links and file systems that give
// no type need stat, which follows the link; a dangling one is no folder. `folder` must end in a
// slash, since the name is joined directly.
bool IsFolder(const std::string& folder, const dirent& entry) {
    if (entry.d_type == DT_DIR) return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
    struct stat info;
    return stat((folder + entry.d_name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void MakeFoldersNative(const std::string& native) {
    // Starting at 1 skips the root slash: "/a/b" makes "/a" here and "/a/b" after the loop. For a
    // level that exists mkdir merely fails, so its result is not looked at.
    for (size_t at = native.find('/', 1); at != std::string::npos; at = native.find('/', at + 1)) {
        mkdir(native.substr(0, at).c_str(), 0755);
    }
    mkdir(native.c_str(), 0755);
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    // Follows the Windows convention: names without a dot match too, which the plain comparison
    // would refuse.
    if (pattern == "*.*") return true;
    return MatchFrom(name.c_str(), pattern.c_str());
}

std::vector<FolderEntry> ListFolder(const std::string& pattern) {
    const size_t cut = pattern.find_last_of("\\/");
    const std::string mask = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
    std::string folder = "./";
    if (cut != std::string::npos) {
        folder = ResolvePath(pattern.substr(0, cut + 1));
        if (folder.empty() || folder.back() != '/') folder.push_back('/');
    }

    std::vector<FolderEntry> entries;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return entries;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !MatchesPattern(name, mask)) continue;
        entries.push_back({name, IsFolder(folder, *entry)});
    }
    closedir(dir);
    // readdir promises no order. The comparison is by bytes, so "B" comes before "a".
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

bool MakeFolder(const std::string& path) {
    // Creates the last level only, and is false as well when the folder already exists.
    return mkdir(ResolvePath(path).c_str(), 0755) == 0;
}

bool RemoveFile(const std::string& path) {
    return unlink(ResolvePath(path).c_str()) == 0;
}

int RenameFileNoReplace(const std::string& from, const std::string& to) {
    const std::string source = ResolvePath(from);
    // An existing file that differs only in case becomes the target, so renaming to "Readme" fails
    // where "README" is present.
    const std::string target = ResolvePath(to);
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // Only these two errors mean that the flag or the call is unsupported. Others, such as EEXIST
    // for a taken target, are final.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // File systems without the no-replace flag: a hard link fails on an existing target too.
    if (link(source.c_str(), target.c_str()) != 0) return -1;
    unlink(source.c_str());
    return 0;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
    return rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

std::string GetCurrentFolder() {
    std::string buffer(256, '\0');
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(buffer.find('\0'));
    return ToProgramPath(buffer);
}

bool SetCurrentFolder(const std::string& path) {
    return chdir(ResolvePath(path).c_str()) == 0;
}

std::string GetExeFolder() {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        // readlink cuts a long path without an error, so a completely filled buffer may hold only
        // part of it. Only a shorter result is known to be whole; otherwise the size doubles, from
        // 256 to 512 and so on.
        if (size_t(length) < buffer.size()) {
            buffer.resize(size_t(length));
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    const size_t cut = buffer.find_last_of('/');
    return ToProgramPath(cut == std::string::npos ? buffer : buffer.substr(0, cut));
}

std::string GetAppDataFolder() {
    std::string folder;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as it would depend on the current folder. HOME comes next,
    // then the user database, then /tmp.
    if (dataHome && dataHome[0] == '/') {
        folder = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : "/tmp";
        }
        folder = std::string(home) + "/.local/share";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    MakeFoldersNative(folder);
    return ToProgramPath(folder);
}

}  // namespace platform
