/*
 * Picks the name of the location to load. Both public functions share one fallback chain; the
 * second only adds a look-up in the resource manager before it takes the saved name, so the order
 * of choices lives in one place. The start-up file is opened only when the saved name is empty or
 * passed over.
 */
#include "game/location/start_location.h"

#include "core/files/file_stream.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "scene/scene_resource.h"

namespace {

// A location name is a resource name; more than this is no name, and is not read.
constexpr int kMaxNameBytes = 4096;

std::string ReadStartupName(const std::string& path) {
    // Read only: the game's folder may be read-only for the player.
    cFileStream file(path, kOpenExisting, kAccessRead, kShareRead);
    if (!file.IsOpen()) return {};
    std::string bytes(kMaxNameBytes, '\0');
    const int got = file.Read(bytes.data(), kMaxNameBytes);
    // A result of 0 or less gives an empty name; a short read drops the zero bytes left over in
    // the buffer.
    bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    bytes.resize(bytes.find('\0') == std::string::npos ? bytes.size() : bytes.find('\0'));
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
    return bytes;
}

bool HasScene(const std::string& name) {
    return cResourceManager::Instance()->Has<cSceneResource>(name);
}

}  // namespace

std::string ChooseStartLocation(const std::string& savedLocation, const std::string& startupFile) {
    if (!savedLocation.empty()) return savedLocation;
    std::string name = ReadStartupName(startupFile);
    return name.empty() ? kFirstLocationName : name;
}

std::string ChoosePlayableStartLocation(const std::string& savedLocation,
                                        const std::string& startupFile) {
    if (savedLocation.empty() || HasScene(savedLocation)) {
        return ChooseStartLocation(savedLocation, startupFile);
    }
    // The empty name stands for no saved progress, so the chain goes straight to the file.
    const std::string start = ChooseStartLocation("", startupFile);
    LOG_WARNING("The saved game goes on in location '%s', which the game's data does not have; "
                "it goes on from '%s' instead",
                savedLocation.c_str(), start.c_str());
    return start;
}
