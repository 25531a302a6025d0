/*
 * Streams a decoder's sound into a looping ring buffer. Start fills the whole ring and sets it
 * playing; after that Advance moves the fades and calls Refill, which measures how far the play
 * cursor has gone since the last call and writes new sound, or silence, over the part already
 * played. Refill must run more often than the ring takes to play once, since a full turn looks
 * like no movement. The channel finishes when its sound has played out, a fade-out is over or the
 * buffer is found stopped.
 */
#include "sound/sound_channel.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "core/resources/resource.h"
#include "platform/audio/audio_buffer.h"
#include "sound/sound_device.h"
#include "sound/sound_manager.h"

namespace {

using Guard = std::lock_guard<CriticalSection>;

}  // namespace

cSoundChannel::cSoundChannel(cSoundDevice& device, const void* key, cSoundDecoder* decoder)
    : m_device(device), m_decoder(decoder), m_key(key) {
    const platform::PcmFormat* format = decoder ? decoder->GetFormat() : nullptr;
    if (format) m_buffer = device.GetBuffer(*format);
    if (m_buffer) m_bufferSize = m_buffer->GetSize();
}

cSoundChannel::~cSoundChannel() {
    // A channel deleted by someone other than the manager must leave its list first, or the
    // next tick would reach it.
    cSoundManager* manager = cSoundManager::InstancePointer();
    if (manager && &manager->GetDevice() == &m_device) manager->RemoveChannel(this);
    m_device.ReleaseBuffer(m_buffer);
    if (m_track) m_track->Release();
}

void cSoundChannel::HoldTrack(cResource* track) {
    // The new reference is taken before the old one is dropped, so holding the same track again
    // cannot free it.
    if (track) track->AddRef();
    if (m_track) m_track->Release();
    m_track = track;
}

int32_t cSoundChannel::VolumeToMillibel(float v) {
    const float a = 1.0f - std::clamp(v, 0.0f, 1.0f);
    if (a > 0.97f) return platform::kVolumeSilence;
    return static_cast<int32_t>(a * -5000.0f);
}

void cSoundChannel::SetVolume(float v) {
    if (m_buffer) m_buffer->SetVolume(VolumeToMillibel(v));
}

void cSoundChannel::SetBaseVolume(float v) {
    Guard lock(m_device.GetLock());
    m_volume = std::clamp(v, 0.0f, 1.0f);
    SetVolume(m_volume);
}

void cSoundChannel::SetLoop(bool loop) {
    Guard lock(m_device.GetLock());
    m_cursor.loop = loop;
}

void cSoundChannel::FadeOut(float seconds) {
    Guard lock(m_device.GetLock());
    // A fade of no length would divide by zero; it is a stop.
    if (!(seconds > 0.0f)) {
        Finish();
        return;
    }
    m_state = kFadingOut;
    m_fadeLeft = m_fadeLength = seconds;
}

void cSoundChannel::Stop() {
    Guard lock(m_device.GetLock());
    if (m_decoder) m_decoder->ResetCursor(m_cursor);
    if (m_buffer) m_buffer->Stop();
    m_queued = 0;
    m_writeOffset = 0;
}

void cSoundChannel::Start(bool fade) {
    Guard lock(m_device.GetLock());
    if (!m_buffer || !m_decoder) return;
    m_decoder->ResetCursor(m_cursor);
    m_buffer->Stop();
    m_buffer->SetCurrentPosition(0);
    m_queued = m_writeOffset = m_played = 0;
    m_state = kNew;
    // With the counters at zero and the state kNew, this fills the whole ring before it plays. A
    // decoder with no data makes Refill finish the channel, which the next line catches.
    Advance(0.0f);
    if (m_state == kFinished) return;  // nothing to play
    // Only a looping sound fades in; any other starts at its base volume even when a fade is asked
    // for.
    if (m_cursor.loop && fade) {
        SetVolume(0.0f);
        m_fadeLeft = kFadeInSeconds;
        m_state = kFadingIn;
    } else {
        SetVolume(m_volume);
        m_state = kPlaying;
    }
    m_buffer->Play(true);
}

void cSoundChannel::Advance(float dt) {
    m_fadeLeft -= dt;
    if (m_state == kFadingIn) {
        SetVolume((kFadeInSeconds - m_fadeLeft) * m_volume / kFadeInSeconds);
        if (m_fadeLeft <= 0.0f) m_state = kPlaying;
    } else if (m_state == kFadingOut) {
        // With a base volume of 0.8 and 0.5 s left of 2 s this sets 0.2; a step past the end goes
        // below zero, which VolumeToMillibel clamps to silence.
        SetVolume(m_fadeLeft * m_volume / m_fadeLength);
        if (m_fadeLeft <= 0.0f) Finish();
    }
    if (m_state == kNew || m_state == kFadingIn || m_state == kPlaying || m_state == kFadingOut)
        Refill();
}

void cSoundChannel::Refill() {
    if (!m_buffer || !m_decoder || m_bufferSize == 0) return;
    const uint32_t cursor = m_buffer->GetCurrentPosition();
    uint32_t free = 0;
    if (m_queued == 0) {
        free = m_bufferSize;
        m_played = 0;
    } else {
        // The write offset still holds the play cursor of the last call, so the difference is what
        // has been played since. With a ring of 1000, a last cursor of 900 and one now at 100,
        // (100 + 1000 - 900) % 1000 gives 200, across the wrap.
        free = (cursor + m_bufferSize - m_writeOffset) % m_bufferSize;
        m_played += free;
    }
    m_queued = m_queued > free ? m_queued - free : 0;
    if (!m_cursor.end && free > 0) {
        platform::AudioBuffer::Regions regions = m_buffer->Lock(m_writeOffset, free);
        const int first =
            m_decoder->Read(m_cursor, regions.first, static_cast<int>(regions.firstBytes));
        int second = 0;
        if (!m_cursor.end && regions.second)
            second =
                m_decoder->Read(m_cursor, regions.second, static_cast<int>(regions.secondBytes));
        const uint32_t written = static_cast<uint32_t>(std::max(first, 0) + std::max(second, 0));
        m_queued += written;
        m_writeOffset = (m_writeOffset + written) % m_bufferSize;
        // What the decoder did not supply stays in free and is silenced below; otherwise the ring
        // would repeat old sound there.
        free -= std::min(free, written);
        m_buffer->Unlock(regions, static_cast<uint32_t>(std::max(first, 0)),
                         static_cast<uint32_t>(std::max(second, 0)));
    }
    if (free > 0) FillSilence(free);
    // A decoder that yields less than its announced size still ends once its data has played.
    if (m_cursor.end && (m_played >= m_decoder->GetDataSize() || m_queued == 0)) Finish();
    // The next call measures from here. This comes last because the silence above had to start
    // just behind the new sound.
    m_writeOffset = cursor;
}

void cSoundChannel::FillSilence(uint32_t bytes) {
    platform::AudioBuffer::Regions regions = m_buffer->Lock(m_writeOffset, bytes);
    // Unsigned 8-bit samples are silent at their midpoint.
    const int silence = m_buffer->GetFormat().bitsPerSample == 8 ? 0x80 : 0;
    if (regions.first) std::memset(regions.first, silence, regions.firstBytes);
    if (regions.second) std::memset(regions.second, silence, regions.secondBytes);
    m_buffer->Unlock(regions, regions.firstBytes, regions.secondBytes);
}

void cSoundChannel::Update(float) {
    Guard lock(m_device.GetLock());
    if (m_state == kPlaying && (!m_buffer || !m_buffer->IsPlaying())) Finish();
}

bool cSoundChannel::IsPlaying() const {
    return m_state == kPlaying && m_buffer && m_buffer->IsPlaying();
}

void cSoundChannel::Halt() {
    Guard lock(m_device.GetLock());
    if (m_halted) return;
    // Noted before the stop. A second Halt returns earlier, as it would find the buffer silent and
    // keep Resume from starting it.
    m_playingWhenHalted = m_buffer && m_buffer->IsPlaying();
    if (m_buffer) m_buffer->Stop();
    m_halted = true;
}

void cSoundChannel::Resume() {
    Guard lock(m_device.GetLock());
    if (!m_halted) return;
    // A channel that finished meanwhile keeps silent: its stale ring would loop for ever.
    if (m_buffer && m_playingWhenHalted && m_state != kFinished) m_buffer->Play(true);
    m_halted = false;
}

void cSoundChannel::Finish() {
    m_state = kFinished;
    // The ring loops by itself, so without this its last contents would repeat for ever.
    if (m_buffer) m_buffer->Stop();
}
