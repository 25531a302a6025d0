// The sample game's services as the game starts them, for the tests and benchmarks that run it
// without the game's start-up: the folder or the packs the build makes, their resource groups,
// the scene with the engine's and the game's types, a profile manager over the caller's
// folder, and the teardown in the game's order. The graphics device is the caller's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/profiles/profile_manager.h"
#include "core/resources/resource_group.h"
#include "game/progress/game_progress.h"

class cGameCore;

class cSampleServices {
public:
    struct Setup {
        // Where the groups are read from: Folder() or PackFolder().
        std::filesystem::path folder = Folder();
        std::vector<std::string> groups{"data", "localization"};
        // Where the profile manager keeps the players' files.
        std::filesystem::path profileFolder;
        cProfileManager::ProfileFactory makeProfile = CreateGameProgress;
        uint32_t profileVersion = kGameProgressVersion;
    };

    // Destroys every singleton still alive. A member declared before the graphics device, so
    // that it goes after it: the device's owner deletes the graphics service itself.
    struct LeftoverSingletons {
        ~LeftoverSingletons();
    };

    // The sample game's folder the build makes (the demo_data target). Only read: a test that
    // writes there works on a copy of its own.
    static std::filesystem::path Folder();
    // The sample game's pack files the build makes (the demo_data target), as the game ships.
    static std::filesystem::path PackFolder();

    // The random generator starts from seed 1 and the game's process-wide values start fresh.
    explicit cSampleServices(const Setup& setup);
    // The scene goes while every service it uses is there (builder threads stopped first), then
    // the game object and whatever holds resources of the groups, then the groups.
    ~cSampleServices();
    cSampleServices(const cSampleServices&) = delete;
    cSampleServices& operator=(const cSampleServices&) = delete;

    // The "strings" texts and the fonts game_config lists; false, logged, when it lists none.
    static bool LoadTextsAndFonts();
    // The test camera below the scene root: the logical screen, y up, seen from z -1800.
    static void AddScreenCamera();
    // The game object built over these services, as the game's start-up builds it; it goes
    // with them.
    cGameCore& StartGame();

    const std::vector<std::unique_ptr<cResourceGroup>>& Groups() const { return m_groups; }

private:
    std::vector<std::unique_ptr<cResourceGroup>> m_groups;
    std::unique_ptr<cGameCore> m_game;
};
