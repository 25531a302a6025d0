// Folder listings and the file-system operations of the engine at the OS boundary. Paths come
// in program form (backslashes, any letter case) and go back in program form.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

// Entries of the pattern's folder whose names match its last component, ignoring case: '*'
// is any run, '?' one byte, "*.*" every name; "." and ".." are left out. Sorted by name in
// byte order, so a listing never depends on the order the file system keeps.
std::vector<FolderEntry> ListFolder(const std::string& pattern);

// Wildcard match as ListFolder applies it.
bool MatchesPattern(const std::string& name, const std::string& pattern);

bool MakeFolder(const std::string& path);
bool RemoveFile(const std::string& path);
// Never replaces an existing target: 0 on success, -1 on failure (errno tells why).
int RenameFileNoReplace(const std::string& from, const std::string& to);
// Moves `from` over `to` in one step, replacing it (the last step of a safe save).
bool ReplaceFile(const std::string& from, const std::string& to);

// The process-wide current folder.
std::string GetCurrentFolder();
bool SetCurrentFolder(const std::string& path);

// Folder of the running program, from /proc/self/exe.
std::string GetExeFolder();
// $XDG_DATA_HOME, else $HOME/.local/share; created when missing.
std::string GetAppDataFolder();

}  // namespace platform
