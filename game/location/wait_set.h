// What a location's script waits for: its own faders, clips playing on the location and one
// sound, besides any item flying on the game panel. One per location.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/resources/resource_handle.h"
#include "game/location/fade_record.h"
#include "sound/sound_resource.h"

class cSceneObject;

class cWaitSet {
public:
    // The location's running faders and the location whose clips are tested; both outlive
    // the set.
    cWaitSet(const std::vector<FadeRecord>& faders, cSceneObject* owner)
        : m_faders(faders), m_owner(owner) {}

    void Clear();
    void AddFader(const FadeRecord& fader) { m_faderIds.push_back(fader.id); }
    void AddName(const std::string& name);
    void SetSound(const ResourceHandle<cSoundResource>& sound) { m_sound = sound; }
    bool IsBusy() const;

private:
    bool IsFaderRunning(uint64_t id) const;

    const std::vector<FadeRecord>& m_faders;
    std::vector<uint64_t> m_faderIds;
    std::vector<std::string> m_names;
    ResourceHandle<cSoundResource> m_sound;
    cSceneObject* m_owner;
};
