/*
 * Tells a location's script whether what it waits for is still going on. The set keeps only ids,
 * names and a sound handle, and IsBusy asks the live objects about them at each call, so a
 * finished item needs no removal; entries stay until Clear.
 */
#include "game/location/wait_set.h"

#include <algorithm>

#include "game/panel/location_panel.h"
#include "game/progress/game_state.h"
#include "scene/scene_object.h"
#include "sound/sound_player.h"

void cWaitSet::Clear() {
    m_faderIds.clear();
    m_names.clear();
    m_sound = ResourceHandle<cSoundResource>();
}

void cWaitSet::AddName(const std::string& name) {
    if (std::find(m_names.begin(), m_names.end(), name) == m_names.end()) m_names.push_back(name);
}

bool cWaitSet::IsFaderRunning(uint64_t id) const {
    return std::any_of(m_faders.begin(), m_faders.end(),
                       [id](const FadeRecord& fader) { return fader.id == id; });
}

bool cWaitSet::IsBusy() const {
    if (Game().panel && Game().panel->IsItemFlying()) return true;
    // An id whose record has left the fader list counts as finished.
    for (uint64_t id : m_faderIds) {
        if (IsFaderRunning(id)) return true;
    }
    for (const std::string& name : m_names) {
        if (m_owner->GetMotionController().IsMotionPlaying(name)) return true;
        if (m_owner->GetAnimationController().IsAnimationPlaying(name)) return true;
    }
    return m_sound && cSoundPlayer::Instance()->IsPlaying(m_sound);
}
