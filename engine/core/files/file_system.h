// Folders of the program and of the user, the stack of current folders that folder scans
// walk with, and creating, deleting and moving files. Paths use backslashes.
#pragma once

#include <string>

// The user's application-data folder, created when missing.
std::string GetAppDataFolder();
// The folder that holds the running program.
std::string GetExeFolder();
std::string GetCurrentFolder();
// The configuration's "log_directory".
std::string GetLogDirectory();

// The current folder is process-wide: one thread scans folders at a time.
void PushDirectory(const std::string& path);
void PopDirectory();

// Creates the folder and every missing folder above it; failures are not reported.
void CreateDirectoryTree(const std::string& path);
void RemoveFile(const std::string& path);
// 0 on success, -1 on failure; never replaces an existing target.
int RenameFile(const std::string& from, const std::string& to);

// Writes `bytes` to a temporary file beside `path`, syncs it and moves it over `path`, so a
// failed or cut write leaves the old file as it was. Logs and returns false on failure.
bool SaveFileSafely(const std::string& path, const void* bytes, int count);

// The same through the given temporary file. `beforeReplace`, when set, is called once the
// temporary file is complete on the disk and before it replaces `path`.
using SaveHook = void (*)(const std::string& temporaryPath);
bool SaveFileVia(const std::string& temporary, const std::string& path, const void* bytes,
                 int count, SaveHook beforeReplace = nullptr);
