/*
 * Moves one player's progress between the profile file and the locations. A load decodes the body
 * into a separate object and takes it over only when whole; ReadBody has no result, so it reports
 * damage through m_damagedBody, which Load checks once the base class is done. The state name,
 * command stream and object records of a location share one map entry: setting a state name or
 * beginning a command tree creates it, while the lookups leave the map as it is.
 */
#include "game/progress/game_progress.h"

#include <algorithm>

#include "core/log.h"
#include "core/profiles/profile_file.h"
#include "game/progress/progress_body.h"
#include "platform/native_path.h"

cGameProgress::~cGameProgress() {
    // Another profile may be the current one; destroying this one must not clear its pointer.
    if (s_current == this) s_current = nullptr;
}

void cGameProgress::Activate() {
    cProfile::Activate();
    s_current = this;
}

void cGameProgress::Deactivate() {
    cProfile::Deactivate();
    if (s_current == this) s_current = nullptr;
}

void cGameProgress::WriteBody(cStream& stream) {
    WriteProgressBody(stream, *this);
}

void cGameProgress::Load() {
    // Cleared first, or damage found by an earlier load would move a good file aside.
    m_damagedBody = false;
    cProfile::Load();
    if (m_damagedBody) KeepDamagedFileAside();
}

void cGameProgress::ReadBody(cStream& stream) {
    if (!ReadBodyFrom(stream)) m_damagedBody = true;
}

bool cGameProgress::ReadBodyFrom(cStream& stream) {
    if (stream.GetSize() == 0) {
        LOG_WARNING("The saved game %s is empty; the player starts from the beginning",
                    stream.GetName().c_str());
        // Counts as success, so an empty file is not treated as damaged and stays where it is.
        return true;
    }
    GameProgressData loaded;
    if (!ReadProgressBody(stream, loaded)) {
        LOG_WARNING("The saved game %s is damaged; the player starts from the beginning",
                    stream.GetName().c_str());
        // The cast limits the assignment to the stored fields; the cProfile part, with the
        // player's name, is kept.
        static_cast<GameProgressData&>(*this) = GameProgressData();
        return false;
    }
    static_cast<GameProgressData&>(*this) = std::move(loaded);
    LOG_INFO("The saved game %s is loaded", stream.GetName().c_str());
    return true;
}

void cGameProgress::KeepDamagedFileAside() {
    const std::string path = GetFilePath();
    const std::string aside = KeepFileAside(path, ".corrupt");
    if (!aside.empty()) {
        LOG_WARNING("The damaged saved game is kept as %s", platform::ToNativePath(aside).c_str());
    } else {
        LOG_WARNING("Could not keep the damaged saved game %s aside",
                    platform::ToNativePath(path).c_str());
    }
}

void cGameProgress::ResetForNewGame() {
    // The counter is one of the fields reset below, so it is carried over: 2 games started become
    // 3.
    const int32_t started = gamesStarted;
    static_cast<GameProgressData&>(*this) = GameProgressData();
    gamesStarted = started + 1;
}

void cGameProgress::ChangeInventory(const std::string& name, int32_t delta) {
    const auto entry = std::find_if(inventory.begin(), inventory.end(),
                                    [&](const InventoryEntry& e) { return e.name == name; });
    if (entry == inventory.end()) {
        if (delta > 0) inventory.push_back({name, delta});
        return;
    }
    entry->count += delta;
    // A count of 3 with a delta of -5 reaches -2 and the entry goes, so no stored count stays at 0
    // or below after a change.
    if (entry->count <= 0) inventory.erase(entry);
}

std::string cGameProgress::GetLocationState(const std::string& location) const {
    const auto found = locations.find(location);
    return found == locations.end() ? std::string() : found->second.stateName;
}

void cGameProgress::SetLocationState(const std::string& location, const std::string& stateName) {
    locations[location].stateName = stateName;
}

cMemoryStream& cGameProgress::BeginCommandTree(const std::string& location) {
    cMemoryStream& stream = locations[location].commands;
    // Emptied before writing, since a shorter tree would otherwise leave the tail of the old one
    // behind it.
    stream.SetSize(0);
    stream.Seek(0, kSeekBegin);
    return stream;
}

cMemoryStream* cGameProgress::FindCommandTree(const std::string& location) {
    const auto found = locations.find(location);
    if (found == locations.end()) return nullptr;
    found->second.commands.Seek(0, kSeekBegin);
    return &found->second.commands;
}

bool cGameProgress::RestoreObjects(const std::string& location,
                                   const std::vector<cSceneObject*>& objects) {
    const auto found = locations.find(location);
    if (found == locations.end()) return false;
    for (cSceneObject* object : objects) {
        // Objects before the failing one keep what was applied; HasObjectRecords, asked first,
        // tells whether all will succeed.
        if (!ApplyObjectState(found->second.root, *object)) return false;
    }
    return true;
}

bool cGameProgress::HasObjectRecords(const std::string& location,
                                     const std::vector<cSceneObject*>& objects) const {
    const auto found = locations.find(location);
    if (found == locations.end()) return false;
    for (const cSceneObject* object : objects) {
        if (!HasObjectState(found->second.root, *object)) return false;
    }
    return true;
}

cProfile* CreateGameProgress() {
    return new cGameProgress();
}
