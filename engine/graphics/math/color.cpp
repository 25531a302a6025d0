/*
 * Converts colours by shifting each channel's byte out of, or into, its place in the packed value.
 */
#include "graphics/math/color.h"

#include <cmath>

namespace {

uint32_t ChannelFromBits(uint32_t argb, int shift) {
    return (argb >> shift) & 0xFFu;
}

uint32_t ChannelToByte(float value) {
    if (std::isnan(value) || value <= 0.0f) {
        return 0;
    }
    if (value >= 1.0f) {
        return 255;
    }
    return static_cast<uint32_t>(value * 255.0f);
}

}  // namespace

Color ColorFromArgb(uint32_t argb) {
    return {ChannelFromBits(argb, 24) / 255.0f, ChannelFromBits(argb, 16) / 255.0f,
            ChannelFromBits(argb, 8) / 255.0f, ChannelFromBits(argb, 0) / 255.0f};
}

uint32_t ColorToArgb(const Color& color) {
    return ChannelToByte(color.a) << 24 | ChannelToByte(color.r) << 16 |
           ChannelToByte(color.g) << 8 | ChannelToByte(color.b);
}
