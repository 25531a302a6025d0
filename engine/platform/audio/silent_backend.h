// The fallback when no output device opens: mixes into nothing at real-time pace, so play
// cursors move and sounds still end.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/audio/audio_backend.h"

namespace platform {

class SilentBackend : public AudioBackend {
public:
    ~SilentBackend() override { Stop(); }
    bool Start(AudioMixer& mixer) override;
    void Stop() override;

private:
    void Run(AudioMixer* mixer);

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
};

}  // namespace platform
