// One playing sound: a device ring buffer kept filled from the sound's decoder, with fades.
// The end of a sound is found by counting played bytes, as the ring itself always loops.
// Thread rules: created, started and deleted on the main thread; Advance and Refill run on the
// streaming thread. Every member that changes state takes the device lock.
#pragma once

#include <atomic>
#include <cstdint>

#include "sound/sound_decoder.h"

class cResource;
class cSoundDevice;
namespace platform {
class AudioBuffer;
}

class cSoundChannel {
public:
    enum State { kNew = 0, kFadingIn = 1, kPlaying = 2, kFadingOut = 4, kFinished = 5 };
    static constexpr float kFadeInSeconds = 1.1f;

    // `key` is the decoder for music (matched by the manager) and null for effects.
    cSoundChannel(cSoundDevice& device, const void* key, cSoundDecoder* decoder);
    // Leaves the manager's lists if it is still in one, then gives the buffer back.
    ~cSoundChannel();
    cSoundChannel(const cSoundChannel&) = delete;
    cSoundChannel& operator=(const cSoundChannel&) = delete;

    // Applies v (clamped to 0..1) to the buffer without storing it.
    void SetVolume(float v);
    void SetBaseVolume(float v);
    void SetLoop(bool loop);
    void FadeOut(float seconds);
    void Stop();
    void Start(bool fade);
    void Advance(float dt);
    void Refill();
    void Update(float dt);
    bool IsPlaying() const;
    bool IsFinished() const { return m_state == kFinished; }
    void Halt();
    void Resume();

    // Keeps a reference on the track for as long as the channel lives, so the decoder it
    // reads is never freed under it.
    void HoldTrack(cResource* track);

    bool HasBuffer() const { return m_buffer != nullptr; }
    bool IsHalted() const { return m_halted; }
    platform::AudioBuffer* GetBuffer() const { return m_buffer; }
    const void* GetKey() const { return m_key; }
    int GetState() const { return m_state; }
    float GetVolume() const { return m_volume; }

    // The buffer volume for v: silence below 0.03, else (1 - v) x -5000 hundredths of a dB.
    static int32_t VolumeToMillibel(float v);

private:
    void Finish();
    void FillSilence(uint32_t bytes);

    cSoundDevice& m_device;
    cSoundDecoder* m_decoder;
    cResource* m_track = nullptr;
    SoundCursor m_cursor;
    std::atomic<int> m_state{kNew};  // read by the main thread while the tick moves it
    platform::AudioBuffer* m_buffer = nullptr;
    const void* m_key;
    bool m_halted = false;
    bool m_playingWhenHalted = false;
    float m_volume = 1.0f;
    float m_fadeLeft = 0.0f;
    float m_fadeLength = 0.0f;
    uint32_t m_bufferSize = 0;
    uint32_t m_queued = 0;
    uint32_t m_writeOffset = 0;
    uint32_t m_played = 0;
};
