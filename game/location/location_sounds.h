// The sound of a location: the music, the sounds its script plays once or looped (the looped
// ones and the music kept in the progress, so that showing the location again resumes them),
// music preloaded for the rest of its life, and the ambient sounds played at random, each
// chosen by its weight, after a pause round the mean interval. One per location form, which
// owns it; main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/resources/resource_handle.h"
#include "sound/sound_resource.h"

class cWaitSet;

class cLocationSounds {
public:
    // Plays the music and makes it the progress's current music; an empty name or one without
    // a sound resource fades the music out.
    void PlayMusic(const std::string& name);
    void PreloadSound(const std::string& name);
    // Plays the sound once; the wait set is cleared and then waits for it.
    void PlaySound(const std::string& name, cWaitSet& waitSet);
    void PlaySoundLoop(const std::string& name);
    void StopSound(const std::string& name);
    // Plays the progress's current music and its looping sounds again.
    void ResumeFromProgress();

    void SetAmbientInterval(float seconds) { m_ambientInterval = seconds; }
    void AddAmbientSound(const std::string& name, float weight);
    void SetAmbientOn(bool on) { m_ambientOn = on; }
    // The next ambient sound waits a new pause.
    void RestartAmbientCountdown();
    void UpdateAmbient(float dt);

private:
    struct AmbientSound {
        ResourceHandle<cSoundResource> sound;
        float weight = 0.0f;
    };

    float m_ambientInterval = 0.0f;
    float m_ambientWeightSum = 0.0f;
    float m_ambientCountdown = 0.0f;
    bool m_ambientOn = false;
    std::vector<AmbientSound> m_ambientSounds;
    ResourceHandle<cSoundResource> m_music;
    // Music the script named, loaded once while the location lives.
    std::vector<ResourceHandle<cSoundResource>> m_preloadedMusic;
};
