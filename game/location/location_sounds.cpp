/*
 * Plays a location's music, script sounds and random ambient sounds through the sound manager and
 * player. Music and looped sounds are also written by name to the current progress, from which
 * ResumeFromProgress starts them again; one-shot and ambient sounds leave no trace there. Ambient
 * sounds run on a countdown that UpdateAmbient lowers and, when it has run out, sets anew before
 * choosing a sound by weight.
 */
#include "game/location/location_sounds.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/random.h"
#include "game/location/random_range.h"
#include "game/location/wait_set.h"
#include "game/progress/game_progress.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"

namespace {

float Random01() {
    return float(Rand()) / float(kRandMax);
}

size_t PickIndex(size_t count) {
    return size_t(RandomRange(0, int(count)));
}

// The sound resource of that name; a missing one is reported by the resource manager and
// leaves an empty handle.
ResourceHandle<cSoundResource> Sound(const std::string& name) {
    ResourceHandle<cSoundResource> sound;
    if (!name.empty()) sound.Load(name);
    return sound;
}

}  // namespace

void cLocationSounds::PlayMusic(const std::string& name) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    m_music = Sound(name);
    if (!m_music) {
        // Clearing the name keeps ResumeFromProgress from bringing back music that was faded out.
        if (progress) progress->currentMusic.clear();
        cSoundManager::Instance()->FadeOutMusic();
        return;
    }
    if (progress) progress->currentMusic = name;
    cSoundManager::Instance()->PlayMusic(m_music);
}

void cLocationSounds::PreloadSound(const std::string& name) {
    ResourceHandle<cSoundResource> music = Sound(name);
    if (!music) return;
    // Compares the resources themselves, so naming the same music again adds no second handle. The
    // handles kept here hold the resource for as long as this object lives.
    const bool held = std::any_of(m_preloadedMusic.begin(), m_preloadedMusic.end(),
                                  [&](const auto& kept) { return kept.get() == music.get(); });
    if (!held) m_preloadedMusic.push_back(std::move(music));
}

void cLocationSounds::PlaySound(const std::string& name, cWaitSet& waitSet) {
    const ResourceHandle<cSoundResource> sound = Sound(name);
    if (sound) cSoundPlayer::Instance()->Play(sound, false);
    // Earlier waits are dropped even when the sound is missing; the empty handle is then passed
    // on.
    waitSet.Clear();
    waitSet.SetSound(sound);
}

void cLocationSounds::PlaySoundLoop(const std::string& name) {
    const ResourceHandle<cSoundResource> sound = Sound(name);
    if (!sound) return;
    cSoundPlayer::Instance()->Play(sound, true);
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return;
    std::vector<std::string>& looping = progress->loopingSounds;
    // The name is kept once however often the loop is started, so a resume starts it once.
    if (std::find(looping.begin(), looping.end(), name) == looping.end()) looping.push_back(name);
}

void cLocationSounds::StopSound(const std::string& name) {
    const ResourceHandle<cSoundResource> sound = Sound(name);
    if (sound) cSoundPlayer::Instance()->Stop(sound);
    if (cGameProgress* progress = cGameProgress::GetCurrent()) {
        std::vector<std::string>& looping = progress->loopingSounds;
        // The name goes even when its resource could not be loaded, so a resume does not try it
        // again.
        looping.erase(std::remove(looping.begin(), looping.end(), name), looping.end());
    }
}

void cLocationSounds::ResumeFromProgress() {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return;
    m_music.Load(progress->currentMusic);
    if (m_music) cSoundManager::Instance()->PlayMusic(m_music);
    for (const std::string& name : progress->loopingSounds) {
        const ResourceHandle<cSoundResource> sound(name);
        if (sound) cSoundPlayer::Instance()->Play(sound, true);
    }
}

void cLocationSounds::AddAmbientSound(const std::string& name, float weight) {
    AmbientSound sound;
    sound.sound.Load(name);
    // A missing sound adds no weight, which keeps the weight sum equal to that of the listed
    // sounds.
    if (!sound.sound) return;
    sound.weight = weight;
    m_ambientWeightSum += weight;
    m_ambientSounds.push_back(std::move(sound));
}

void cLocationSounds::RestartAmbientCountdown() {
    // Varies the pause by a fifth either way: an interval of 10 gives a pause between 8 and 12.
    m_ambientCountdown = (0.8f + 0.4f * Random01()) * m_ambientInterval;
}

void cLocationSounds::UpdateAmbient(float dt) {
    if (!m_ambientOn) return;
    // The countdown begins at 0, so without an earlier RestartAmbientCountdown the first update
    // with a positive dt already plays a sound.
    m_ambientCountdown -= dt;
    // Without a positive interval no countdown could ever wait: such a location is silent.
    if (m_ambientCountdown >= 0.0f || m_ambientSounds.empty() || m_ambientInterval <= 0.0f) {
        return;
    }
    RestartAmbientCountdown();
    // The threshold lies between 0 and the mean weight, and heavier sounds pass it more often.
    // With weights 1 and 3 the mean is 2: a random 0.25 gives 0.5 and both pass, while 0.75 gives
    // 1.5 and only the second does.
    const float threshold = Random01() * m_ambientWeightSum / float(m_ambientSounds.size());
    std::vector<const AmbientSound*> candidates;
    for (const AmbientSound& sound : m_ambientSounds) {
        if (sound.weight > threshold) candidates.push_back(&sound);
    }
    // No weight is above the threshold when, for example, all are 0; the choice then falls evenly
    // on the whole list. That list is not empty here, as checked above.
    const AmbientSound* chosen = candidates.empty()
                                     ? &m_ambientSounds[PickIndex(m_ambientSounds.size())]
                                     : candidates[PickIndex(candidates.size())];
    cSoundPlayer::Instance()->Play(chosen->sound, false);
}
