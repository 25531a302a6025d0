/*
 * Forwards folder and file requests to the platform layer and adds a locked stack of current
 * folders, recursive folder creation and saving through a temporary file. A save writes and syncs
 * the temporary file, lets go of it, runs the hook and then replaces the target; one error number
 * carried through these steps decides whether the next may run. Each push needs its own pop, since
 * the stack and the current folder are shared by the whole process.
 */
#include "core/files/file_system.h"

#include <cerrno>
#include <mutex>
#include <system_error>
#include <vector>

#include "core/config.h"
#include "core/files/file_stream.h"
#include "core/files/folder_listing.h"
#include "core/log.h"
#include "platform/folders.h"
#include "platform/native_path.h"

namespace {

std::mutex g_stackMutex;
std::vector<std::string> g_directoryStack;

// The path itself serves as the search pattern, so a folder matches by its own name; a file of
// that name lands in `files` and does not count.
bool IsFolder(const std::string& path) {
    return !FolderListing(path).folders.empty();
}

}  // namespace

std::string GetAppDataFolder() {
    return platform::GetAppDataFolder();
}

std::string GetExeFolder() {
    return platform::GetExeFolder();
}

std::string GetCurrentFolder() {
    return platform::GetCurrentFolder();
}

std::string GetLogDirectory() {
    return cConfig::Instance()->GetValue("log_directory");
}

void PushDirectory(const std::string& path) {
    std::lock_guard lock(g_stackMutex);
    g_directoryStack.push_back(platform::GetCurrentFolder());
    platform::SetCurrentFolder(path);
}

void PopDirectory() {
    std::lock_guard lock(g_stackMutex);
    if (g_directoryStack.empty()) return;
    platform::SetCurrentFolder(g_directoryStack.back());
    g_directoryStack.pop_back();
}

void CreateDirectoryTree(const std::string& path) {
    if (path.empty() || IsFolder(path)) return;
    const std::string parent = PathParts(path).folder;
    // With only "a" present, "a\b\c" first makes "a\b" and then itself. The recursion ends at an
    // existing folder or at a path without a backslash.
    if (!parent.empty() && !IsFolder(parent)) CreateDirectoryTree(parent);
    platform::MakeFolder(path);
}

void RemoveFile(const std::string& path) {
    platform::RemoveFile(path);
}

int RenameFile(const std::string& from, const std::string& to) {
    return platform::RenameFileNoReplace(from, to);
}

bool SaveFileSafely(const std::string& path, const void* bytes, int count) {
    return SaveFileVia(path + ".tmp", path, bytes, count);
}

bool SaveFileVia(const std::string& temporary, const std::string& path, const void* bytes,
                 int count, SaveHook beforeReplace) {
    int error = 0;
    {
        // The inner scope destroys the stream before the hook and the replacement touch the
        // temporary file, so the error must be read inside it.
        cFileStream file(temporary, kCreateAlways, kAccessRead | kAccessWrite, kShareRead);
        const bool written =
            file.IsOpen() && (count == 0 || file.Write(bytes, count) == count) && file.Sync();
        // A short write may leave no system error number. EIO stands in for it, because 0 means
        // success to the steps below.
        if (!written) error = file.GetError() ? file.GetError() : EIO;
    }
    if (error == 0 && beforeReplace) beforeReplace(temporary);
    if (error == 0) {
        if (platform::ReplaceFile(temporary, path)) return true;
        error = errno ? errno : EIO;
    }
    // A full disk or a folder the player cannot write to: the reason is what lets them mend it.
    LOG_ERROR("Could not save file: %s (%s)", platform::ToNativePath(path).c_str(),
              std::generic_category().message(error).c_str());
    platform::RemoveFile(temporary);
    return false;
}
