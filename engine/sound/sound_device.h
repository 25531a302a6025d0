// The sound device: the mixer and its output, a pool of 40 ready-made stereo ring buffers lent
// to channels, and the streaming thread that calls the tick every 200 ms under the device lock.
// Thread rules: the pool and the extra buffers change only under the device lock; the tick
// runs on the streaming thread with the lock held.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/critical_section.h"
#include "core/thread.h"
#include "platform/audio/audio_system.h"

class cSoundDevice : public cThread {
public:
    static constexpr int kPoolSize = 40;
    static constexpr unsigned kRingSeconds = 3;
    static constexpr int kTickMilliseconds = 200;

    // `backend` as platform::AudioSystem takes it; empty for the normal choice. The thread is
    // not started: the owner sets the tick and calls Resume.
    explicit cSoundDevice(const std::string& backend = "");
    ~cSoundDevice() override;
    cSoundDevice(const cSoundDevice&) = delete;
    cSoundDevice& operator=(const cSoundDevice&) = delete;

    // The stereo 44100 Hz 16-bit format of the pool's buffers.
    static platform::PcmFormat PoolFormat();

    void CreateBufferPool(int count);
    // A pool buffer for data in the pool's format, round-robin; a buffer of its own for any
    // other playable format; null when the pool is used up or the format cannot be played.
    platform::AudioBuffer* GetBuffer(const platform::PcmFormat& format);
    // Stops the buffer and takes it back (an extra buffer is destroyed).
    void ReleaseBuffer(platform::AudioBuffer* buffer);

    void Lock() { m_lock.lock(); }
    void Unlock() { m_lock.unlock(); }
    CriticalSection& GetLock() { return m_lock; }

    // Called with true by the streaming thread every 200 ms, under the device lock.
    void SetTick(std::function<void(bool)> tick);
    // Stops the streaming thread for good and waits for it; the device then only mixes. The
    // thread starts with Resume.
    void StopThread() { Stop(); }

    platform::AudioSystem& GetAudio() { return m_audio; }
    int FreePoolBuffers();

protected:
    void Run() override;

private:
    platform::AudioSystem m_audio;
    std::vector<std::unique_ptr<platform::AudioBuffer>> m_pool;
    int m_index = 0;
    std::vector<platform::AudioBuffer*> m_slots;
    std::vector<std::unique_ptr<platform::AudioBuffer>> m_extra;
    std::function<void(bool)> m_tick;
    CriticalSection m_lock;
};
