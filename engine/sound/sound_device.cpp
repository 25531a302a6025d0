/*
 * Lends ring buffers to channels and drives the periodic tick. Requests in the pool's format are
 * served from slots that are emptied on loan and refilled on release; other formats get a buffer
 * made on demand and destroyed on release. m_pool and m_extra own the buffers, while m_slots holds
 * plain pointers to the idle ones. The tick runs under the same lock that guards these lists.
 */
#include "sound/sound_device.h"

#include <algorithm>

namespace {

// Rates above this are refused for a buffer of its own, so no file can ask for a huge ring.
constexpr uint32_t kMaxRate = 192000;

bool IsPoolFormat(const platform::PcmFormat& format) {
    const platform::PcmFormat pool = cSoundDevice::PoolFormat();
    return format.channels == pool.channels && format.samplesPerSec == pool.samplesPerSec &&
           format.bitsPerSample == pool.bitsPerSample;
}

}  // namespace

cSoundDevice::cSoundDevice(const std::string& backend) : m_audio(backend) {
    CreateBufferPool(kPoolSize);
}

cSoundDevice::~cSoundDevice() {
    // Stopped before the lock is taken: waiting for the thread while holding the lock could
    // deadlock with a tick that needs it.
    StopThread();
    std::lock_guard lock(m_lock);
    m_slots.clear();
    m_extra.clear();
    m_pool.clear();
}

platform::PcmFormat cSoundDevice::PoolFormat() {
    return platform::MakePcm16Format(2, 44100);
}

void cSoundDevice::CreateBufferPool(int count) {
    std::lock_guard lock(m_lock);
    const platform::PcmFormat format = PoolFormat();
    for (int i = 0; i < count; ++i) {
        m_pool.push_back(
            m_audio.GetMixer().CreateBuffer(format, kRingSeconds * format.avgBytesPerSec));
        m_slots.push_back(m_pool.back().get());
    }
}

platform::AudioBuffer* cSoundDevice::GetBuffer(const platform::PcmFormat& format) {
    std::lock_guard lock(m_lock);
    if (IsPoolFormat(format)) {
        const int count = static_cast<int>(m_slots.size());
        // The search starts one past the slot lent last and ends on that slot: with 40 slots and
        // m_index 39, step 1 tries slot 0 and step 40 tries slot 39.
        for (int step = 1; step <= count; ++step) {
            const int index = (m_index + step) % count;
            platform::AudioBuffer* buffer = m_slots[index];
            if (!buffer) continue;
            m_slots[index] = nullptr;
            m_index = index;
            buffer->SetCurrentPosition(0);
            return buffer;
        }
        return nullptr;
    }
    if (!platform::IsPlayableFormat(format) || format.samplesPerSec > kMaxRate) return nullptr;
    // For mono 16-bit data at 22050 Hz this is 22050 * 2 = 44100, so the ring takes 132300 bytes.
    const uint32_t bytesPerSecond = format.samplesPerSec * format.blockAlign;
    m_extra.push_back(m_audio.GetMixer().CreateBuffer(format, kRingSeconds * bytesPerSecond));
    return m_extra.back().get();
}

void cSoundDevice::ReleaseBuffer(platform::AudioBuffer* buffer) {
    if (!buffer) return;
    std::lock_guard lock(m_lock);
    buffer->Stop();
    auto extra = std::find_if(m_extra.begin(), m_extra.end(),
                              [buffer](const auto& owned) { return owned.get() == buffer; });
    if (extra != m_extra.end()) {
        m_extra.erase(extra);
        return;
    }
    // The buffer goes into the first empty slot, which need not be the one it came from.
    auto slot = std::find(m_slots.begin(), m_slots.end(), nullptr);
    if (slot != m_slots.end()) *slot = buffer;
}

int cSoundDevice::FreePoolBuffers() {
    std::lock_guard lock(m_lock);
    return static_cast<int>(std::count_if(m_slots.begin(), m_slots.end(),
                                          [](auto* buffer) { return buffer != nullptr; }));
}

void cSoundDevice::SetTick(std::function<void(bool)> tick) {
    std::lock_guard lock(m_lock);
    m_tick = std::move(tick);
}

void cSoundDevice::Run() {
    const double period = kTickMilliseconds / 1000.0;
    // The first tick comes without a wait. The guard ends with the loop body, so the lock is free
    // during Sleep and the main thread can use the device.
    do {
        std::lock_guard lock(m_lock);
        if (m_tick) m_tick(true);
    } while (Sleep(period));
}
