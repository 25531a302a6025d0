/*
 * Drives the mixer from a thread of its own and discards the samples. On each wake-up the thread
 * works out from the steady clock how many frames are due since it started, and mixes the
 * shortfall in chunks. Stop raises the flag under the mutex, wakes the thread and joins it, after
 * which Start may launch a new one.
 */
#include "platform/audio/silent_backend.h"

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_mixer.h"

namespace platform {
namespace {

constexpr auto kPeriod = std::chrono::milliseconds(10);
constexpr uint32_t kChunkFrames = 1024;

}  // namespace

bool SilentBackend::Start(AudioMixer& mixer) {
    if (m_thread.joinable()) return true;
    m_stop = false;
    m_thread = std::thread(&SilentBackend::Run, this, &mixer);
    return true;
}

void SilentBackend::Stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void SilentBackend::Run(AudioMixer* mixer) {
    using Clock = std::chrono::steady_clock;
    std::vector<int16_t> scratch(kChunkFrames * AudioMixer::kChannels);
    const Clock::time_point start = Clock::now();
    uint64_t produced = 0;
    std::unique_lock lock(m_mutex);
    while (!m_wake.wait_for(lock, kPeriod, [this] { return m_stop; })) {
        const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        const auto due = static_cast<uint64_t>(elapsed * AudioMixer::kRate);
        // Mixing runs unlocked, so Stop can raise its flag meanwhile; it is seen at the next wait.
        lock.unlock();
        while (produced < due) {
            const auto frames =
                static_cast<uint32_t>(std::min<uint64_t>(due - produced, kChunkFrames));
            mixer->Mix(scratch.data(), frames);
            produced += frames;
        }
        lock.lock();
    }
}

}  // namespace platform
