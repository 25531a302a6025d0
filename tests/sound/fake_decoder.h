// A decoder over PCM bytes held in memory, for the sound tests and benchmark: known
// samples, an announced size that may lie, and reads that follow the cursor rules.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "sound/sound_decoder.h"

// All playback state is in the caller's cursor, whose position counts bytes here, so several
// cursors can read one decoder independently.
class FakeDecoder : public cSoundDecoder {
public:
    FakeDecoder(const platform::PcmFormat& format, std::vector<uint8_t> data)
        : m_format(format),
          m_data(std::move(data)),
          m_announced(static_cast<unsigned>(m_data.size())) {}

    // Stereo 16-bit 44100 Hz: frame i holds left = i % 1000 + 1, right = -(left).
    static FakeDecoder Stereo(unsigned frames) {
        std::vector<uint8_t> data(frames * 4);
        for (unsigned i = 0; i < frames; ++i) {
            // Frame 0 holds 1 and -1, frame 999 holds 1000 and -1000, and frame 1000 starts over
            // at 1. No sample is 0, so silence added by a mixer stands out from the data.
            const int16_t s[2] = {static_cast<int16_t>(i % 1000 + 1),
                                  static_cast<int16_t>(-(int)(i % 1000 + 1))};
            std::memcpy(&data[i * 4], s, 4);
        }
        return FakeDecoder(platform::MakePcm16Format(2, 44100), std::move(data));
    }

    // Changes only what GetDataSize reports; GetLength and Read keep to the real data.
    void Announce(unsigned size) { m_announced = size; }

    float GetLength() override {
        return static_cast<float>(m_data.size()) / m_format.avgBytesPerSec;
    }
    float GetPosition() override { return 0.0f; }
    unsigned GetDataSize() override { return m_announced; }
    const platform::PcmFormat* GetFormat() override { return &m_format; }
    void ResetCursor(SoundCursor& cursor) override {
        cursor.end = false;
        cursor.position = 0;
    }
    void Seek(int64_t) override {}
    int Read(SoundCursor& cursor, void* buffer, int bytes) override {
        auto* out = static_cast<uint8_t*>(buffer);
        int done = 0;
        while (done < bytes) {
            // The position must lie between 0 and the data size, as the unsigned difference would
            // wrap beyond it.
            const size_t left = m_data.size() - static_cast<size_t>(cursor.position);
            const size_t n = std::min(left, static_cast<size_t>(bytes - done));
            if (n) std::memcpy(out + done, m_data.data() + cursor.position, n);
            done += static_cast<int>(n);
            cursor.position += static_cast<int64_t>(n);
            // Leaving on empty data keeps a looping read from spinning forever. With 8 bytes,
            // position 6 and a looping read of 4, it copies 2, wraps, copies 2 more and stops at
            // position 2.
            if (done == bytes || !cursor.loop || m_data.empty()) break;
            cursor.position = 0;
        }
        // A looping cursor never ends. Without looping, the flag is set by the very read that
        // takes the last byte, even if the buffer was filled.
        cursor.end = !cursor.loop && cursor.position == static_cast<int64_t>(m_data.size());
        ++reads;
        return done;
    }

    // Counts the calls to Read, including those that return nothing.
    int reads = 0;

private:
    platform::PcmFormat m_format;
    std::vector<uint8_t> m_data;
    unsigned m_announced;
};
