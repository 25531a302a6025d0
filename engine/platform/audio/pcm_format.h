// The PCM description shared by the mixer's buffers and the sound decoders: the classic
// wave-format record (tag, channels, rate, bytes per second, block align, bits, extra size).
#pragma once

#include <cstdint>

namespace platform {

struct PcmFormat {
    uint16_t formatTag = 1;  // 1 = integer PCM
    uint16_t channels = 2;
    uint32_t samplesPerSec = 44100;
    uint32_t avgBytesPerSec = 176400;
    uint16_t blockAlign = 4;
    uint16_t bitsPerSample = 16;
    uint16_t extraSize = 0;
};

// A format the mixer can play: integer PCM, 1 or 2 channels of 8 or 16 bits, a non-zero rate
// and a block align that matches channels x bytes per sample.
bool IsPlayableFormat(const PcmFormat& format);

// Interleaved 16-bit PCM of `channels` at `rate`, with every derived field filled in.
PcmFormat MakePcm16Format(uint16_t channels, uint32_t rate);

// Buffer volumes are hundredths of a decibel, from silence up to unchanged.
constexpr int32_t kVolumeSilence = -10000;
constexpr int32_t kVolumeFull = 0;

// The linear gain of a volume in hundredths of a decibel, clamped to the valid range;
// exactly 0 for silence.
float MillibelToGain(int32_t millibel);

}  // namespace platform
