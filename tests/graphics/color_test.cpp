/*
 * Checks the conversion between a packed ARGB word and a colour of four floats, in both
 * directions, including values outside 0..1.
 */
#include "graphics/math/color.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Color, FromArgbSplitsTheBytes) {
    EXPECT_EQ(ColorFromArgb(0xff00ff00u), (Color{1, 0, 1, 0}));
    const Color c = ColorFromArgb(0x80402010u);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.r, 64 / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 32 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 16 / 255.0f);
}

TEST(Color, EveryByteSurvivesTheRoundTrip) {
    for (uint32_t i = 0; i < 256; ++i) {
        // Each channel runs through all 256 values in a different order, so swapped channels would
        // show up too.
        const uint32_t argb = i << 24 | (255 - i) << 16 | (i ^ 0x5a) << 8 | (i * 7 & 0xff);
        ASSERT_EQ(ColorToArgb(ColorFromArgb(argb)), argb) << i;
    }
}

TEST(Color, ToArgbTruncatesAndClampsEachChannel) {
    struct Case {
        Color color;
        uint32_t argb;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 0x7f, 0.0039 gives 0.99 and so 0.
    // NaN is expected as 0.
    const Case cases[] = {
        {{1, 0, 1, 0}, 0xff00ff00u},
        {{0.5f, 0.999f, 0.0039f, 0.25f}, 0x7ffe003fu},
        // Out of range: no spill into the next channel, no undefined conversion.
        {{2.0f, -1.0f, 1.5f, nan}, 0xff00ff00u},
        {{0, 0, 0, 0}, 0u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToArgb(c.color), c.argb);
    }
}

}  // namespace
