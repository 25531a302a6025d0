/*
 * Tells whether resource groups came out with anything in them and writes them out as pack files.
 * Both jobs rest on one test: the group is found and its resource list is not empty. WritePacks
 * puts all its groups to that test before it opens the first file, so an empty group stops it with
 * nothing written.
 */
#include "game/startup_checks.h"

#include <cstdlib>

#include "core/files/file_stream.h"
#include "core/files/file_system.h"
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

}  // namespace

bool CheckGroupsLoaded(std::initializer_list<const char*> groups) {
    bool all = true;
    for (const char* group : groups) {
        // The loop goes on after an empty group, so one run logs them all; with no groups given
        // the answer is true.
        if (HoldsResources(group)) continue;
        all = false;
        LOG_PLAYER_ERROR(
            "The resource group \"%s\" is missing or empty: nothing was found in %s (a folder, "
            "or a pack file of that name). Start the game in the folder that holds its data.",
            group, WhereLooked(group).c_str());
    }
    return all;
}

int WritePacks(std::initializer_list<PackRequest> packs) {
    std::string empty;
    for (const PackRequest& pack : packs) {
        // Builds one quoted list for the message: empty groups a and b give "a", "b".
        if (!HoldsResources(pack.group))
            empty += (empty.empty() ? "\"" : ", \"") + std::string(pack.group) + "\"";
    }
    if (!empty.empty()) {
        LOG_PLAYER_ERROR("-pack: nothing to pack in %s; no pack file was written", empty.c_str());
        return EXIT_FAILURE;
    }
    for (const PackRequest& pack : packs) {
        // The pack writer empties the file first, so an older, longer pack leaves nothing behind.
        cFileStream file(pack.fileName, kOpenAlways, kAccessRead | kAccessWrite, kShareRead);
        if (!file.IsOpen()) {
            LOG_PLAYER_ERROR("-pack: cannot write %s", WhereLooked(pack.fileName).c_str());
            // Packs written before this one stay on disk.
            return EXIT_FAILURE;
        }
        cResourceManager::Instance()->SavePack(pack.group, file, 0);
        LOG_INFO("-pack: wrote %s", WhereLooked(pack.fileName).c_str());
    }
    return EXIT_SUCCESS;
}
