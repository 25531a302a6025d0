/*
 * Checks and builds PCM formats and turns volumes into linear gains for the mixer.
 */
#include "platform/audio/pcm_format.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool IsPlayableFormat(const PcmFormat& format) {
    if (format.formatTag != 1) return false;
    if (format.channels != 1 && format.channels != 2) return false;
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return false;
    if (format.samplesPerSec == 0) return false;
    // The mixing loops step by channel count and sample size, so padded frames are refused; 16-bit
    // stereo needs exactly 4.
    return format.blockAlign == format.channels * (format.bitsPerSample / 8);
}

PcmFormat MakePcm16Format(uint16_t channels, uint32_t rate) {
    PcmFormat format;
    format.channels = channels;
    format.samplesPerSec = rate;
    format.blockAlign = static_cast<uint16_t>(channels * 2);
    // Stereo at 44100 Hz gives 4 x 44100 = 176400.
    format.avgBytesPerSec = rate * format.blockAlign;
    format.bitsPerSample = 16;
    return format;
}

float MillibelToGain(int32_t millibel) {
    millibel = std::clamp(millibel, kVolumeSilence, kVolumeFull);
    // The lowest volume is true silence, where the power would leave a small gain. In between,
    // -2000 gives 0.1.
    if (millibel == kVolumeSilence) return 0.0f;
    return std::pow(10.0f, static_cast<float>(millibel) / 2000.0f);
}

}  // namespace platform
