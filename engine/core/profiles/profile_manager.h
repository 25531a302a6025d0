// The list of player profiles and the current one, kept in profiles.data in the engine folder:
// creating, selecting, renaming and deleting profiles, and the cheat-mode switch of the
// console. The profile objects come from the game's factory and belong to the manager.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/profiles/profile.h"
#include "core/singleton.h"
#include "core/types.h"

class cStream;

// An optional observer that also keeps its own data in profiles.data.
class cProfileListener {
public:
    virtual ~cProfileListener() = default;
    virtual void WriteData(cStream& stream);
    virtual void ReadData(cStream& stream);
    virtual void Created(cProfile* profile);
    virtual void Renamed(cProfile* profile, const WString& oldName);
    virtual void Deleted(cProfile* profile);
};

class cProfileManager : public Singletone<cProfileManager> {
public:
    // A new, unnamed profile object.
    using ProfileFactory = std::function<cProfile*()>;

    // The four bytes "PRFL" that start profiles.data, as one little-endian number.
    static constexpr uint32_t kListMagic = 0x4C465250;

    cProfileManager() = default;
    // Destroys every profile without saving it (the game saves at its own moments).
    ~cProfileManager() override;

    // Takes the factory, the listener (owned from now on; may be null) and the list version,
    // then loads the list.
    void Init(ProfileFactory factory, cProfileListener* listener, uint32_t version);

    // False when the name exists or cannot name a file; the new profile is not made current.
    // A file already at its path (a saved game no listed player owns) is kept aside, never
    // deleted; false when it cannot be moved.
    bool CreateProfile(const WString& name);
    // False for an unknown name; else the profile becomes current and the list is saved.
    bool SelectProfile(const WString& name);
    // False when the old name is unknown, the new one exists or cannot name a file, or the
    // profile's file cannot be moved; the profile keeps its old name then.
    bool RenameProfile(const WString& oldName, const WString& newName);
    // False for an unknown name; else the profile and its file are gone, unsaved.
    bool DeleteProfile(const WString& name);
    // The names in list order; true when there is at least one.
    bool ListProfiles(std::vector<WString>& names) const;

    cProfile* GetCurrentProfile() const { return cProfile::GetCurrent(); }
    bool GetCheatMode() const { return m_cheatMode; }
    void SetCheatMode(bool enabled) { m_cheatMode = enabled; }

    // Reads profiles.data; names no player could have are left out, with a log line. A list
    // of another version is set aside with every profile file (each renamed to end in
    // ".discarded"), and the list starts empty. A cut or damaged list is kept aside as
    // profiles.data.corrupt (".corrupt.2" and on when that is taken); then, as when there is
    // no list at all, the players come back from the names of the profile files there.
    // Every step is logged.
    void LoadList();
    // Writes profiles.data safely; false (logged) keeps the old file.
    bool SaveList();

    // <engine_directory>\profiles.data
    std::string GetListPath() const;

private:
    enum class ListResult { Loaded, OtherVersion, Corrupt };

    ListResult ReadList(cStream& stream, WString& currentName, uint32_t& version);
    void DeleteProfiles();
    void SetAsideOtherVersion(uint32_t version);
    void KeepCorruptList();
    void KeepAside(const std::string& path, const std::string& suffix);
    // True when nothing is at `path` or what was there is kept aside now.
    bool KeepUnlistedFileAside(const std::string& path);
    // Lists a player for each profile file named after a usable name, and saves the list.
    void ListSavedGames();
    // A new profile of that name in the list; null without a factory.
    cProfile* AddProfile(const WString& name);
    cProfile* Find(const WString& name) const;

    bool m_cheatMode = false;
    ProfileFactory m_factory;
    // Ordered by the names' UTF-16 code units; owns the profiles.
    std::map<WString, cProfile*> m_profiles;
    cProfileListener* m_listener = nullptr;
    uint32_t m_version = 0;
};
