// The sound manager owns the sound device and the lists of effect and music channels. It makes
// and deletes channels, runs the streaming tick, sweeps finished music each frame, cross-fades
// music, applies the sound and music volumes at once and halts every buffer while the window is
// inactive. Thread rules: main thread, except Tick (streaming thread, device lock held); every
// list change takes the device lock.
#pragma once

#include <functional>
#include <list>
#include <string>

#include "core/delegate.h"
#include "core/resources/resource_handle.h"
#include "core/singleton.h"
#include "sound/sound_channel.h"
#include "sound/sound_device.h"
#include "sound/sound_resource.h"

class cSoundManager : public Singletone<cSoundManager> {
public:
    static constexpr float kMusicFadeSeconds = 1.1f;
    static constexpr float kMaxTickSeconds = 0.1f;

    ~cSoundManager() override;

    // True from construction to destruction; channel deletion does nothing outside it.
    static bool IsAlive();

    // Null for a null decoder or when the device has no buffer for it. Music fades the current
    // music out, loops and uses the music volume; effects use the effect volume. Not started.
    cSoundChannel* CreateChannel(const void* key, cSoundDecoder* decoder, bool music);
    // Effect channels only; music channels are swept by Update.
    void DeleteChannel(cSoundChannel* channel);
    bool RemoveChannel(cSoundChannel* channel);

    // Starts the track as the music unless it already plays; the previous music fades out.
    // The music channel holds its own reference on the track.
    void PlayMusic(const ResourceHandle<cSoundResource>& track);
    // The same for a bare decoder; `track`, when given, is held by the new channel.
    void PlayMusicDecoder(cSoundDecoder* decoder, cResource* track = nullptr);
    // The newest music fades out.
    void FadeOutMusic();

    void Update(float dt);
    void Tick();
    void OnActivate(bool active);

    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void ApplySoundVolume(int percent);
    void ApplyMusicVolume(int percent);
    float GetSoundVolume() const { return m_storedSoundVolume; }
    float GetMusicVolume() const { return m_storedMusicVolume; }

    // Time in seconds for the streaming tick: the application's clock, else a steady clock
    // of its own; tests inject theirs.
    void SetClock(std::function<double()> clock);

    cSoundDevice& GetDevice() { return m_device; }
    const std::list<cSoundChannel*>& GetEffectChannels() const { return m_effects; }
    const std::list<cSoundChannel*>& GetMusicChannels() const { return m_music; }

private:
    friend class Singletone<cSoundManager>;
    cSoundManager();

    // The configuration keys "music_volume" and "sound_volume", bound to the stored volumes.
    void BindConfiguration();
    void UnbindConfiguration();
    void GetMusicVolumeInto(float* out) { *out = m_storedMusicVolume; }
    void SetMusicVolumeFrom(float* in) { SetMusicVolume(*in); }
    void GetSoundVolumeInto(float* out) { *out = m_storedSoundVolume; }
    void SetSoundVolumeFrom(float* in) { SetSoundVolume(*in); }

    double m_lastTick = 0.0;
    std::list<cSoundChannel*> m_effects;
    std::list<cSoundChannel*> m_music;
    cSoundDevice m_device;
    float m_effectVolume = 1.0f;
    float m_musicVolume = 1.0f;
    float m_storedMusicVolume = 1.0f;
    float m_storedSoundVolume = 1.0f;
    std::function<double()> m_clock;
    // Registered with the application, when there is one, for window activation.
    SharedPtr<cDelegate<bool>> m_activation;
};
