#include "core/profiles/profile_manager.h"

#include "core/config.h"
#include "core/files/file_stream.h"
#include "core/files/file_system.h"
#include "core/files/folder_listing.h"
#include "core/files/memory_stream.h"
#include "core/files/stream_io.h"
#include "core/log.h"
#include "core/profiles/profile_file.h"
#include "platform/folders.h"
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

}  // namespace

void cProfileListener::WriteData(cStream&) {}
void cProfileListener::ReadData(cStream&) {}
void cProfileListener::Created(cProfile*) {}
void cProfileListener::Renamed(cProfile*, const WString&) {}
void cProfileListener::Deleted(cProfile*) {}

cProfileManager::~cProfileManager() {
    DeleteProfiles();
    delete m_listener;
}

void cProfileManager::Init(ProfileFactory factory, cProfileListener* listener, uint32_t version) {
    m_factory = std::move(factory);
    if (m_listener != listener) delete m_listener;
    m_listener = listener;
    m_version = version;
    LoadList();
}

bool cProfileManager::CreateProfile(const WString& name) {
    if (Find(name)) return false;
    if (!IsUsableProfileName(name)) {
        LOG_WARNING("A profile name with control characters or of this length cannot be used");
        return false;
    }
    cProfile* profile = m_factory ? m_factory() : nullptr;
    if (!profile) return false;
    profile->SetName(name);
    m_profiles[name] = profile;
    // A file left by an earlier profile of this name must not become the new player's.
    RemoveFile(profile->GetFilePath());
    if (m_listener) m_listener->Created(profile);
    SaveList();
    return true;
}

bool cProfileManager::SelectProfile(const WString& name) {
    cProfile* profile = Find(name);
    if (!profile) return false;
    profile->MakeCurrent();
    SaveList();
    return true;
}

bool cProfileManager::RenameProfile(const WString& oldName, const WString& newName) {
    cProfile* profile = Find(oldName);
    if (!profile || Find(newName)) return false;
    if (!IsUsableProfileName(newName)) {
        LOG_WARNING("A profile name with control characters or of this length cannot be used");
        return false;
    }
    const std::string from = profile->GetFilePath();
    profile->SetName(newName);
    const std::string to = profile->GetFilePath();
    if (from != to) {
        // A stale file at the new name would block the move or be taken for this progress.
        RemoveFile(to);
        if (Exists(from) && RenameFile(from, to) != 0) {
            LOG_WARNING("Could not move %s to %s; the profile keeps its name",
                        platform::ToNativePath(from).c_str(), platform::ToNativePath(to).c_str());
            profile->SetName(oldName);
            return false;
        }
    }
    m_profiles.erase(oldName);
    m_profiles[newName] = profile;
    if (m_listener) m_listener->Renamed(profile, oldName);
    SaveList();
    return true;
}

bool cProfileManager::DeleteProfile(const WString& name) {
    const auto found = m_profiles.find(name);
    if (found == m_profiles.end()) return false;
    cProfile* profile = found->second;
    if (m_listener) m_listener->Deleted(profile);
    m_profiles.erase(found);
    if (cProfile::GetCurrent() == profile) cProfile::ClearCurrent();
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
    if (!Exists(path)) return;
    cMemoryStream stream;
    {
        cFileStream file(path, kOpenExisting, kAccessRead, kShareRead);
        stream.ReadFrom(file);
    }
    WString currentName;
    switch (ReadList(stream, currentName)) {
        case ListResult::Loaded:
            LOG_INFO("The profile list %s is loaded: %u players",
                     platform::ToNativePath(path).c_str(), unsigned(m_profiles.size()));
            if (cProfile* current = currentName.empty() ? nullptr : Find(currentName)) {
                current->MakeCurrent();
            }
            break;
        case ListResult::OtherVersion:
            DeleteProfiles();
            DiscardAllFiles();
            break;
        case ListResult::Corrupt:
            DeleteProfiles();
            KeepCorruptList();
            break;
    }
}

cProfileManager::ListResult cProfileManager::ReadList(cStream& stream, WString& currentName) {
    uint32_t magic = 0;
    if (!ReadUint32(stream, magic) || magic != kListMagic) return ListResult::Corrupt;
    DeleteProfiles();
    uint32_t version = 0;
    // Only a version read whole may discard the saved games; a cut one is damage.
    if (!ReadUint32(stream, version)) return ListResult::Corrupt;
    if (version != m_version) return ListResult::OtherVersion;
    if (m_listener) m_listener->ReadData(stream);
    uint32_t count = 0;
    if (!ReadUint32(stream, count) || count > uint32_t(stream.BytesLeft() / kMinStoredName)) {
        return ListResult::Corrupt;
    }
    for (uint32_t i = 0; i < count; ++i) {
        WString name;
        if (!ReadWString(stream, name)) return ListResult::Corrupt;
        if (Find(name)) continue;  // a repeated name keeps its first profile
        cProfile* profile = m_factory ? m_factory() : nullptr;
        if (!profile) continue;
        profile->SetName(name);
        m_profiles[name] = profile;
    }
    if (!ReadWString(stream, currentName)) return ListResult::Corrupt;
    return ListResult::Loaded;
}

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

void cProfileManager::DeleteProfiles() {
    for (auto& [name, profile] : m_profiles) {
        if (cProfile::GetCurrent() == profile) cProfile::ClearCurrent();
        delete profile;
    }
    m_profiles.clear();
}

void cProfileManager::DiscardAllFiles() {
    RemoveFile(GetListPath());
    const std::string folder = EngineFolder();
    for (const PathParts& file : FolderListing(folder + "\\*.profile").files) {
        RemoveFile(folder + "\\" + file.full);
    }
}

void cProfileManager::KeepCorruptList() {
    const std::string path = GetListPath();
    const std::string aside = path + ".corrupt";
    LOG_WARNING("The profile list %s is damaged; it is kept as %s and the list starts empty",
                platform::ToNativePath(path).c_str(), platform::ToNativePath(aside).c_str());
    if (!platform::ReplaceFile(path, aside))
        LOG_WARNING("Could not keep %s aside", platform::ToNativePath(path).c_str());
}

cProfile* cProfileManager::Find(const WString& name) const {
    const auto found = m_profiles.find(name);
    return found == m_profiles.end() ? nullptr : found->second;
}
