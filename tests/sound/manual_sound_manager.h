// The sound manager as the sound tests use it: the manual audio backend, no streaming thread
// (the test ticks), the test's clock, and the configured volumes given explicitly.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "core/config.h"
#include "sound/sound_manager.h"

inline cSoundManager* CreateManualSoundManager(std::function<double()> clock,
                                               const std::string& musicVolume = "1.0",
                                               const std::string& soundVolume = "1.0") {
    cConfig::Instance()->SetValue("music_volume", musicVolume);
    cConfig::Instance()->SetValue("sound_volume", soundVolume);
    setenv("GAME_AUDIO_BACKEND", "manual", 1);
    cSoundManager* manager = cSoundManager::CreateInstance();
    unsetenv("GAME_AUDIO_BACKEND");
    manager->GetDevice().StopThread();
    manager->SetClock(std::move(clock));
    return manager;
}
