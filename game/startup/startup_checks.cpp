#include "game/startup/startup_checks.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "core/files/file_stream.h"
#include "core/files/file_system.h"
#include "core/files/folder_listing.h"
#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/resource_group.h"
#include "core/resources/resource_manager.h"
#include "platform/native_path.h"

namespace {

bool HoldsResources(const char* group) {
    const cResourceGroup* loaded = cResourceManager::Instance()->FindGroup(group);
    return loaded && !loaded->GetResources().empty();
}

std::string WhereLooked(const std::string& name) {
    return platform::ToNativePath(GetCurrentFolder() + "\\" + name);
}

// Why the group holds nothing, and what the player can do about it.
void LogEmptyGroup(const char* group) {
    // The group loads from what it finds of that name, as the resource groups look for it.
    const FolderListing found(group);
    if (found.files.empty() && found.folders.empty()) {
        LOG_PLAYER_ERROR(
            "The resource group \"%s\" is missing or empty: nothing was found in %s (a folder, "
            "or a pack file of that name). Start the game in the folder that holds its data.",
            group, WhereLooked(group).c_str());
        return;
    }
    // The game was started where its data is; the data itself is at fault.
    LOG_PLAYER_ERROR(
        "The resource group \"%s\" is empty: nothing could be loaded from the %s %s, which is "
        "damaged or holds no resources. Copy the game's data there again.",
        group, found.files.empty() ? "folder" : "pack file", WhereLooked(group).c_str());
}

// Writes the bytes as the whole file; empty on success, else why it failed. A file that was
// opened but not written whole is removed, so no partial pack is left to be loaded.
std::string WriteWholeFile(const std::string& name, const cMemoryStream& bytes) {
    cFileStream file(name, kCreateAlways, kAccessWrite, kShareRead);
    if (!file.IsOpen()) return std::generic_category().message(file.GetError());
    const bool written = file.Write(bytes.GetData(), bytes.GetSize()) == bytes.GetSize();
    const int writeError = file.GetError();
    const bool closed = file.Close();
    if (written && closed) return {};
    RemoveFile(name);
    return std::generic_category().message(written ? file.GetError() : writeError);
}

}  // namespace

bool CheckGroupsLoaded(std::initializer_list<const char*> groups) {
    bool all = true;
    for (const char* group : groups) {
        if (HoldsResources(group)) continue;
        all = false;
        LogEmptyGroup(group);
    }
    return all;
}

int WritePacks(std::initializer_list<PackRequest> packs) {
    std::string empty;
    for (const PackRequest& pack : packs) {
        if (!HoldsResources(pack.group))
            empty += (empty.empty() ? "\"" : ", \"") + std::string(pack.group) + "\"";
    }
    if (!empty.empty()) {
        LOG_PLAYER_ERROR("-pack: nothing to pack in %s; no pack file was written", empty.c_str());
        return EXIT_FAILURE;
    }
    for (const PackRequest& pack : packs) {
        cMemoryStream packed;
        cResourceManager::Instance()->SavePack(pack.group, packed, 0);
        // Written afresh, so an older, longer pack leaves nothing behind.
        const std::string failure = WriteWholeFile(pack.fileName, packed);
        if (!failure.empty()) {
            LOG_PLAYER_ERROR("-pack: cannot write %s: %s", WhereLooked(pack.fileName).c_str(),
                             failure.c_str());
            return EXIT_FAILURE;
        }
        LOG_INFO("-pack: wrote %s", WhereLooked(pack.fileName).c_str());
    }
    return EXIT_SUCCESS;
}
