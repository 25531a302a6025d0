/*
 * Keeps the players' profiles in a map by name and mirrors the names in a list file beside the
 * saved games. Init stores the factory, listener and version and then loads the list; without a
 * factory no profile can be made. Each successful create, select, rename or delete writes the
 * whole list again. A damaged list is moved aside and rebuilt from the names of the saved games,
 * while one of another version is set aside together with them. The manager owns the profiles and
 * the listener, and shares the current profile with the rest of the program through cProfile.
 */
#include "core/profiles/profile_manager.h"

#include <optional>

#include "core/config.h"
#include "core/files/file_stream.h"
#include "core/files/file_system.h"
#include "core/files/folder_listing.h"
#include "core/files/memory_stream.h"
#include "core/files/stream_io.h"
#include "core/log.h"
#include "core/profiles/profile_file.h"
#include "core/strings.h"
#include "platform/native_path.h"

namespace {

std::string EngineFolder() {
    return cConfig::Instance()->GetValue("engine_directory");
}

bool Exists(const std::string& path) {
    return !FolderListing(path).files.empty();
}

// Each stored name takes at least its four-byte length.
constexpr int kMinStoredName = 4;

std::string Native(const std::string& path) {
    return platform::ToNativePath(path);
}

// A name as a log line can show it: control bytes as '?', and cut after a few dozen bytes.
std::string Printable(const WString& name) {
    // Counted in UTF-8 bytes, not characters: 40 Latin letters fit, but only 20 that take two
    // bytes each.
    constexpr size_t kShown = 40;
    std::string text = WideToUtf8(name);
    for (char& byte : text) {
        // Where char is signed, the bytes of non-ASCII letters are negative; without the cast they
        // would all count as below 0x20 and turn into '?'.
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) byte = '?';
    }
    if (text.size() > kShown) text = text.substr(0, kShown) + "...";
    return text;
}

}  // namespace

void cProfileListener::WriteData(cStream&) {}
void cProfileListener::ReadData(cStream&) {}
void cProfileListener::Created(cProfile*) {}
void cProfileListener::Renamed(cProfile*, const WString&) {}
void cProfileListener::Deleted(cProfile*) {}

// The current profile is not deactivated here, so progress that is to be kept has to be saved
// before the manager goes.
cProfileManager::~cProfileManager() {
    DeleteProfiles();
    delete m_listener;
}

// Takes ownership of the listener: a different one destroys the old, while passing the same one
// again keeps it alive. The version has to be stored before LoadList, because ReadList compares
// the file's version with it.
void cProfileManager::Init(ProfileFactory factory, cProfileListener* listener, uint32_t version) {
    m_factory = std::move(factory);
    if (m_listener != listener) delete m_listener;
    m_listener = listener;
    m_version = version;
    LoadList();
}

// The profile joins the map before its file is checked, since the path comes from the profile
// itself, and is taken out again if an older file there cannot be moved. The new player is not
// made current. A list that could not be written does not change the result.
bool cProfileManager::CreateProfile(const WString& name) {
    if (Find(name)) return false;
    if (!IsUsableProfileName(name)) {
        LOG_WARNING("A profile name that is empty, holds control characters or is this long "
                    "cannot be used");
        return false;
    }
    cProfile* profile = AddProfile(name);
    if (!profile) return false;
    // A file left by an earlier profile of this name must not become the new player's, nor be
    // lost: it may be a saved game whose list is gone.
    if (!KeepUnlistedFileAside(profile->GetFilePath())) {
        m_profiles.erase(name);
        delete profile;
        return false;
    }
    // The listener hears of the player before the list is written, so what it sets up in Created
    // can already go into WriteData.
    if (m_listener) m_listener->Created(profile);
    SaveList();
    return true;
}

// MakeCurrent deactivates the previous player and activates this one; the list is written
// afterwards so that the next start finds this name as the current one. Choosing the player who is
// current already just rewrites the list.
bool cProfileManager::SelectProfile(const WString& name) {
    cProfile* profile = Find(name);
    if (!profile) return false;
    profile->MakeCurrent();
    SaveList();
    return true;
}

// The file moves first and the map follows only when that worked, so a failed move leaves the map,
// listener and list as they were. Renaming a player to the same name returns false, because
// Find(newName) finds that very profile.
bool cProfileManager::RenameProfile(const WString& oldName, const WString& newName) {
    cProfile* profile = Find(oldName);
    if (!profile || Find(newName)) return false;
    if (!IsUsableProfileName(newName)) {
        LOG_WARNING("A profile name that is empty, holds control characters or is this long "
                    "cannot be used");
        return false;
    }
    const std::string from = profile->GetFilePath();
    // The path is worked out from the name, so setting the new name and asking again gives the
    // target: "ab" to "b" leads from 9798.profile to 98.profile.
    profile->SetName(newName);
    const std::string to = profile->GetFilePath();
    // A player who has never been saved has no file at the old path; the move is then skipped and
    // the rename goes on.
    if (from != to) {
        // A stale file at the new name would block the move or be taken for this progress.
        if (!KeepUnlistedFileAside(to) || (Exists(from) && RenameFile(from, to) != 0)) {
            LOG_WARNING("Could not move %s to %s; the profile keeps its name",
                        Native(from).c_str(), Native(to).c_str());
            profile->SetName(oldName);
            return false;
        }
    }
    m_profiles.erase(oldName);
    m_profiles[newName] = profile;
    // The profile carries the new name by now, so the old one is passed along.
    if (m_listener) m_listener->Renamed(profile, oldName);
    SaveList();
    return true;
}

// The listener is called while the profile still exists and is still in the map. The current
// pointer is cleared instead of deactivating the profile, which would save the very file that is
// about to be removed.
bool cProfileManager::DeleteProfile(const WString& name) {
    const auto found = m_profiles.find(name);
    if (found == m_profiles.end()) return false;
    cProfile* profile = found->second;
    if (m_listener) m_listener->Deleted(profile);
    m_profiles.erase(found);
    if (cProfile::GetCurrent() == profile) cProfile::ClearCurrent();
    // Taken before the delete, as the path is built from the profile's name.
    const std::string path = profile->GetFilePath();
    delete profile;
    RemoveFile(path);
    SaveList();
    return true;
}

bool cProfileManager::ListProfiles(std::vector<WString>& names) const {
    names.clear();
    for (const auto& [name, profile] : m_profiles) names.push_back(name);
    return !names.empty();
}

void cProfileManager::LoadList() {
    const std::string path = GetListPath();
    if (!Exists(path)) {
        // The list may be lost while saved games remain, so the players are looked for there. On a
        // first start there are none, and nothing is written.
        ListSavedGames();
        return;
    }
    cMemoryStream stream;
    {
        // The inner block ends the stream's life before the list is renamed or replaced below.
        cFileStream file(path, kOpenExisting, kAccessRead, kShareRead);
        stream.ReadFrom(file);
    }
    WString currentName;
    uint32_t version = 0;
    switch (ReadList(stream, currentName, version)) {
        case ListResult::Loaded:
            LOG_INFO("The profile list %s is loaded: %u players", Native(path).c_str(),
                     unsigned(m_profiles.size()));
            // An empty name means nobody was current. A name that is not in the map, such as one
            // left out as unusable, selects nobody either.
            if (cProfile* current = currentName.empty() ? nullptr : Find(currentName)) {
                current->MakeCurrent();
            }
            break;
        case ListResult::OtherVersion:
            // ReadList has emptied the map already when it finds another version; in the damaged
            // case below it may have added some players before it failed, and those must go.
            DeleteProfiles();
            SetAsideOtherVersion(version);
            break;
        case ListResult::Corrupt:
            DeleteProfiles();
            // The damaged file is moved first, because ListSavedGames may write a new list at the
            // same path.
            KeepCorruptList();
            ListSavedGames();
            break;
    }
}

// The order is magic, version, listener data, count, names, current name, and must match SaveList.
// The listener's data has no stored length, so ReadData has to consume exactly what WriteData
// wrote, or the count is read from the wrong place.
cProfileManager::ListResult cProfileManager::ReadList(cStream& stream, WString& currentName,
                                                      uint32_t& version) {
    uint32_t magic = 0;
    if (!ReadUint32(stream, magic) || magic != kListMagic) return ListResult::Corrupt;
    // Players of an earlier load go first, so that Find below meets only names from this file.
    DeleteProfiles();
    // Only a version read whole may set the saved games aside; a cut one is damage.
    if (!ReadUint32(stream, version)) return ListResult::Corrupt;
    if (version != m_version) return ListResult::OtherVersion;
    if (m_listener) m_listener->ReadData(stream);
    uint32_t count = 0;
    // Limits the count to what the remaining bytes could hold at the least: with 20 bytes left, a
    // count of 6 is damage, and the loop never starts.
    if (!ReadUint32(stream, count) || count > uint32_t(stream.BytesLeft() / kMinStoredName)) {
        return ListResult::Corrupt;
    }
    // A hostile list may hold a great many of them: the first few are named, the rest counted.
    constexpr uint32_t kNamedUnusable = 10;
    uint32_t unusable = 0;
    for (uint32_t i = 0; i < count; ++i) {
        WString name;
        if (!ReadWString(stream, name)) return ListResult::Corrupt;
        if (Find(name)) continue;  // a repeated name keeps its first profile
        // A name the list was written with elsewhere may be one the game could never save.
        if (!IsUsableProfileName(name)) {
            if (++unusable <= kNamedUnusable) {
                LOG_WARNING("The profile list names a player \"%s\" (%u characters) that cannot "
                            "be used: empty, with control characters, or too long to name a "
                            "file; that player is left out",
                            Printable(name).c_str(), unsigned(name.size()));
            }
            continue;
        }
        // Only the name is set here; the player's saved game is not read until the profile becomes
        // current.
        AddProfile(name);
    }
    // With 13 unusable names, ten have been logged one by one and this line reports the other 3.
    if (unusable > kNamedUnusable) {
        LOG_WARNING("The profile list names %u more players that cannot be used; they are left out",
                    unsigned(unusable - kNamedUnusable));
    }
    if (!ReadWString(stream, currentName)) return ListResult::Corrupt;
    return ListResult::Loaded;
}

// The list is built whole in memory and then replaces the old file in one step, so a failed write
// leaves the previous list in place.
bool cProfileManager::SaveList() {
    cMemoryStream stream;
    WriteUint32(stream, kListMagic);
    WriteUint32(stream, m_version);
    if (m_listener) m_listener->WriteData(stream);
    WriteUint32(stream, static_cast<uint32_t>(m_profiles.size()));
    for (const auto& [name, profile] : m_profiles) WriteWString(stream, name);
    const cProfile* current = cProfile::GetCurrent();
    WriteWString(stream, current ? current->GetName() : WString());
    return SaveProfileFileSafely(GetListPath(), stream);
}

std::string cProfileManager::GetListPath() const {
    return EngineFolder() + "\\profiles.data";
}

// Empties memory alone; the saved games stay on the disk. Nothing is deactivated, so no save can
// write over a file that is about to be set aside.
void cProfileManager::DeleteProfiles() {
    for (auto& [name, profile] : m_profiles) {
        if (cProfile::GetCurrent() == profile) cProfile::ClearCurrent();
        delete profile;
    }
    m_profiles.clear();
}

// No new list is written here. Until the next SaveList a start finds none and searches for saved
// games, but a moved one is now called, say, 9798.profile.discarded and no longer matches the
// pattern.
void cProfileManager::SetAsideOtherVersion(uint32_t version) {
    const std::string folder = EngineFolder();
    LOG_WARNING("The profile list %s is of version %u, not %u: it and every saved game beside it "
                "are set aside, and the list starts empty",
                Native(GetListPath()).c_str(), unsigned(version), unsigned(m_version));
    // The saved games first: a start cut short here finds the list again and goes on.
    for (const PathParts& file : FolderListing(folder + "\\*.profile").files) {
        KeepAside(folder + "\\" + file.full, ".discarded");
    }
    KeepAside(GetListPath(), ".discarded");
}

// A failed move is only logged; LoadList goes on to recover the players either way.
void cProfileManager::KeepCorruptList() {
    const std::string path = GetListPath();
    const std::string aside = KeepFileAside(path, ".corrupt");
    if (aside.empty()) {
        LOG_WARNING("The profile list %s is damaged and could not be kept aside",
                    Native(path).c_str());
        return;
    }
    LOG_WARNING("The profile list %s is damaged; it is kept as %s", Native(path).c_str(),
                Native(aside).c_str());
}

void cProfileManager::KeepAside(const std::string& path, const std::string& suffix) {
    const std::string aside = KeepFileAside(path, suffix);
    if (aside.empty()) {
        LOG_WARNING("Could not keep %s aside; it stays as it is", Native(path).c_str());
    } else {
        LOG_INFO("%s is kept as %s", Native(path).c_str(), Native(aside).c_str());
    }
}

// True means the path is free, whether it was empty or has just been cleared. Callers first make
// sure with Find that no listed player has the name, since a listed player's game would be moved
// away as well.
bool cProfileManager::KeepUnlistedFileAside(const std::string& path) {
    if (!Exists(path)) return true;
    const std::string aside = KeepFileAside(path, ".old");
    if (aside.empty()) {
        LOG_WARNING("The saved game %s belongs to no listed player and could not be kept aside; "
                    "its name stays taken",
                    Native(path).c_str());
        return false;
    }
    LOG_WARNING("The saved game %s belonged to no listed player; it is kept as %s",
                Native(path).c_str(), Native(aside).c_str());
    return true;
}

// Rebuilds the map from file names alone: 9798.profile brings back "ab". The files are not opened,
// the listener is not told, and nobody becomes current, as only the lost list knew who was.
void cProfileManager::ListSavedGames() {
    const std::string folder = EngineFolder();
    const FolderListing files(folder + "\\*.profile");
    if (files.files.empty()) return;
    for (const PathParts& file : files.files) {
        const std::string path = Native(folder + "\\" + file.full);
        const std::optional<WString> name = ProfileNameFromDigits(file.base);
        if (!name) {
            LOG_WARNING("%s is not named after a player; it is left as it is", path.c_str());
        } else if (!Find(*name)) {
            AddProfile(*name);
            LOG_WARNING("The player \"%s\" is listed again from the saved game %s",
                        Printable(*name).c_str(), path.c_str());
        }
    }
    if (!m_profiles.empty()) SaveList();
}

// Callers check the name with Find first: an entry already there would be overwritten and its
// profile never deleted. Null, with the map unchanged, when there is no factory or it makes
// nothing.
cProfile* cProfileManager::AddProfile(const WString& name) {
    cProfile* profile = m_factory ? m_factory() : nullptr;
    if (!profile) return nullptr;
    profile->SetName(name);
    m_profiles[name] = profile;
    return profile;
}

// Looks up without adding; indexing the map with an unknown name would insert a null profile.
cProfile* cProfileManager::Find(const WString& name) const {
    const auto found = m_profiles.find(name);
    return found == m_profiles.end() ? nullptr : found->second;
}
