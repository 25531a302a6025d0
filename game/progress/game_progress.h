// Everything the game keeps per player across runs and locations: the location to continue
// with, the inventory, each location's saved state, the objectives, the help texts already
// shown, the hidden-object search and the hint charge. It is the game's profile class; its
// body is the player's .profile file. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/profiles/profile.h"
#include "core/types.h"
#include "game/progress/hint_charge.h"
#include "game/progress/object_state.h"

// The version of the profile list the game's profiles belong to; a list of another version
// is discarded with its profiles.
constexpr uint32_t kGameProgressVersion = 17;

struct InventoryEntry {
    std::string name;
    int32_t count = 0;

    bool operator==(const InventoryEntry&) const = default;
};

struct LocationState {
    ObjectState root;
    std::string stateName;
    // The command-state stream of the location's current state.
    cMemoryStream commands;
};

// Task states.
constexpr int32_t kTaskLookedUp = 0;
constexpr int32_t kTaskActive = 1;
constexpr int32_t kTaskSolved = 2;

// The stored fields, apart from the profile's name. Their declaration order is not the order
// of the body.
struct GameProgressData {
    std::string savedLocation;
    std::vector<InventoryEntry> inventory;
    std::map<std::string, LocationState> locations;
    std::map<std::string, int32_t> taskStates;
    // Display texts of the objectives; "N#text" carries a number for the text.
    std::map<std::string, WString> taskTexts;
    std::map<std::string, bool> helpShown;
    // Dotted paths, from the top-level location, of the objects attached to the cursor.
    std::vector<std::string> cursorObjects;
    bool panelShown = false;
    bool ispyMode = false;
    // Stored only: a loaded game does not restart the search.
    bool searchStarted = false;
    cHintCharge hintCharge;
    std::string ispyListName;
    int32_t neededCount = 0;
    int32_t foundCount = 0;
    std::vector<std::string> remainingItems;
    std::vector<std::string> loopingSounds;
    // Location number minus one; the last is the newest.
    std::vector<int32_t> completedLocations;
    std::string currentMusic;
    int32_t gamesStarted = 0;
    bool restartRequested = false;
    bool firstIspyHelpShown = false;
    // What the scripts' `changedialog` set: a dialogue name and the dialogue played in its
    // place. They belong to this player's game, so they are kept with it.
    std::map<std::string, std::string> dialogRedirects;
};

class cGameProgress : public cProfile, public GameProgressData {
public:
    cGameProgress() = default;
    ~cGameProgress() override;

    // Loads the file, then this is the current progress.
    void Activate() override;
    void Deactivate() override;
    void WriteBody(cStream& stream) override;
    // A damaged file is moved aside to "<file>.corrupt", or ".corrupt.2" and on when that
    // is taken (so no later save or damage destroys it), and the progress starts from the
    // defaults.
    void Load() override;
    // All or nothing: a body that ends early or holds counts and lengths beyond its end
    // leaves the progress at its defaults, with a log line. An empty body reads nothing (and
    // says so); a hint charge that is no number from 0 to 1 is brought into that range.
    void ReadBody(cStream& stream) override;
    // The same as a result, for callers that want to know.
    bool ReadBodyFrom(cStream& stream);

    // Defaults everywhere but the name; one more game started.
    void ResetForNewGame();
    // Adds delta to the item's count; an entry at 0 or below is removed, and a delta of 0 or
    // below never creates one.
    void ChangeInventory(const std::string& name, int32_t delta);

    // The saved state name, empty without an entry.
    std::string GetLocationState(const std::string& location) const;
    void SetLocationState(const std::string& location, const std::string& stateName);
    // The emptied command stream of the location, created when missing, for the command tree
    // to write itself into.
    cMemoryStream& BeginCommandTree(const std::string& location);
    // The stored command stream rewound to its start; null without an entry.
    cMemoryStream* FindCommandTree(const std::string& location);

    // Writes root's state (`root.SaveState(stream)`) as the location's command stream.
    template <class Command>
    void SaveCommandTree(const std::string& location, Command& root) {
        root.SaveState(BeginCommandTree(location));
    }
    // False without an entry; else root takes its state back (`root.LoadState(stream)`).
    template <class Command>
    bool RestoreCommandTree(const std::string& location, Command& root) {
        cMemoryStream* stream = FindCommandTree(location);
        return stream && root.LoadState(*stream);
    }

    // Applies the location's saved records to each object in order; false without an entry
    // or at the first object without a record.
    bool RestoreObjects(const std::string& location, const std::vector<cSceneObject*>& objects);
    // True when the location has an entry and every object, at any depth, has its record:
    // RestoreObjects would then apply them all.
    bool HasObjectRecords(const std::string& location,
                          const std::vector<cSceneObject*>& objects) const;

    // The active player's progress, or null.
    static cGameProgress* GetCurrent() { return s_current; }

private:
    void KeepDamagedFileAside();

    bool m_damagedBody = false;
    static inline cGameProgress* s_current = nullptr;
};

// The profile factory of the game.
cProfile* CreateGameProgress();
