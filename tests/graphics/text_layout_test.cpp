// Text layout against positions worked out by hand with the letters font: every letter has an
// advance of 10 (1 + 8 of ink + 1), a space 5, a line 16; the atlas is 256 x 256.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "font_fixtures.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/text_layout.h"

namespace {

// Each test sends a string through Layout, which runs LayoutText into the fixture's vertex array,
// and compares the outcome with numbers. Quads cuts that array down to one position per glyph.
// Since y grows upwards, the last line has base 0 and earlier lines lie above it. The array is
// shared: another call to Layout overwrites the vertices of the one before, so they have to be
// checked first.
struct Quad {
    float x, yb;
    bool operator==(const Quad&) const = default;
};

// Lets googletest print readable positions when a comparison of quads fails.
std::ostream& operator<<(std::ostream& out, const Quad& q) {
    return out << "(" << q.x << ", " << q.yb << ")";
}

class TextLayoutTest : public testing::Test {
protected:
    TextLayoutTest() : font("letters", {}) { font.GetDescription() = font_fixtures::Letters(); }

    TextLayout Layout(std::u16string_view text, float limit, uint32_t flags, unsigned mode) {
        // A glyph takes four vertices, so six per character is more than enough. Refilling also
        // clears old values, and may move the storage, so the pointer in an earlier layout can't
        // be relied on.
        vertices.assign(text.size() * 6, TextVertex{});
        TextLayout layout;
        layout.vertices = vertices.data();
        layout.flags = flags;
        LayoutText(FontFace{&font, 256, 256}, limit, layout, Color{1, 0.5f, 0.25f, 1}, text, mode);
        return layout;
    }

    // The pen position and line base of each quad, from its first vertex.
    std::vector<Quad> Quads(const TextLayout& layout) const {
        std::vector<Quad> quads;
        // The first of a quad's four vertices is its lower left corner. Its x includes the blank
        // column before the ink, which is why a line's first letter is at 1 and not 0.
        for (int i = 0; i < layout.vertexCount; i += 4) quads.push_back({vertices[i].x, vertices[i].y});
        return quads;
    }

    // googletest builds a new fixture for each test, so a test may change the scale or a glyph
    // without affecting the others.
    cFontResource font;
    std::vector<TextVertex> vertices;
};

struct WrapCase {
    const char* name;
    std::u16string text;
    uint32_t flags;
    std::vector<Quad> quads;
    // Bounds measure advances, not ink: "ab cd" is 4 x 10 + 5 = 45 wide although its last ink ends
    // at 44.
    float minX, maxX, height;
};

TEST_F(TextLayoutTest, WrappedLinesAgainstHandWorkedPositions) {
    // A run of spaces wraps as one piece. After "abcd" (40) three spaces would reach 55, so they
    // are dropped and "ef" starts at 1. The single space after the overlong word opens the next
    // line and is kept, so "ij" starts at 5 + 1 = 6.
    const WrapCase cases[] = {
        {"one_line", u"ab cd", 0, {{1, 0}, {11, 0}, {26, 0}, {36, 0}}, 0, 45, 16},
        {"wraps_at_the_width", u"abc defg", 0,
         {{1, 16}, {11, 16}, {21, 16}, {1, 0}, {11, 0}, {21, 0}, {31, 0}}, 0, 40, 32},
        {"cr_lf_is_two_breaks", u"a\r\nb", 0, {{1, 32}, {1, 0}}, 0, 10, 48},
        {"word_longer_than_the_line", u"abcdefgh ij", 0,
         {{1, 16}, {11, 16}, {21, 16}, {31, 16}, {41, 16}, {51, 16}, {61, 16}, {71, 16},
          {6, 0}, {16, 0}}, 0, 80, 32},
        {"lone_long_word_opens_a_line_after_it", u"abcdefgh", 0,
         {{1, 16}, {11, 16}, {21, 16}, {31, 16}, {41, 16}, {51, 16}, {61, 16}, {71, 16}}, 0, 80,
         32},
        {"spaces_that_do_not_fit_are_dropped", u"abcd   ef", 0,
         {{1, 16}, {11, 16}, {21, 16}, {31, 16}, {1, 0}, {11, 0}}, 0, 40, 32},
        {"exactly_the_width_does_not_fit", u"abcd e", 0,
         {{1, 16}, {11, 16}, {21, 16}, {31, 16}, {1, 0}}, 0, 45, 32},
        {"centred", u"abc defg", kTextAlignCentre,
         {{8.5f, 16}, {18.5f, 16}, {28.5f, 16}, {6, 0}, {16, 0}, {26, 0}, {36, 0}}, 5, 45, 32},
        {"right", u"abc defg", kTextAlignRight,
         {{16, 16}, {26, 16}, {36, 16}, {11, 0}, {21, 0}, {31, 0}, {41, 0}}, 10, 50, 32},
        {"empty_line_between_breaks_is_centred_too", u"ab\n\nab", kTextAlignCentre,
         {{16, 32}, {26, 32}, {16, 0}, {26, 0}}, 15, 35, 48},
    };
    for (const WrapCase& c : cases) {
        // The width is 50 for every case. A trailing space that fitted counts when a line is
        // aligned: "abc " is 35 wide, so centring shifts it by 7.5 (first ink at 8.5) and right
        // alignment by 15 (first ink at 16).
        const TextLayout layout = Layout(c.text, 50, c.flags, 0);
        EXPECT_EQ(Quads(layout), c.quads) << c.name;
        EXPECT_FLOAT_EQ(layout.bounds.min.x, c.minX) << c.name;
        EXPECT_FLOAT_EQ(layout.bounds.max.x, c.maxX) << c.name;
        EXPECT_FLOAT_EQ(layout.bounds.min.y, 0) << c.name;
        EXPECT_FLOAT_EQ(layout.bounds.max.y, c.height) << c.name;
        EXPECT_FLOAT_EQ(layout.lineHeight, 16) << c.name;
        EXPECT_EQ(layout.font, &font) << c.name;
    }
}

TEST_F(TextLayoutTest, SingleLineDrawsTabsAndBreaksAsGlyphsAndSpacesByWidth) {
    // Neither the width of 10 nor the centring has any effect in this mode. Seven characters give
    // six quads, because the space only moves the pen, from 20 to 25.
    const TextLayout layout = Layout(u"a\tb c\nd", 10, kTextAlignCentre, kTextSingleLine);
    EXPECT_EQ(Quads(layout), (std::vector<Quad>{{1, 0}, {10, 0}, {11, 0}, {26, 0}, {35, 0}, {36, 0}}));
    EXPECT_FLOAT_EQ(vertices[4 + 2].x, 10);  // the tab's glyph is empty: no width
    EXPECT_FLOAT_EQ(layout.bounds.max.x, 45);
    EXPECT_FLOAT_EQ(layout.bounds.max.y, 16);
    EXPECT_FLOAT_EQ(layout.bounds.min.x, 0);
}

TEST_F(TextLayoutTest, QuadCornersTextureRowsAndColour) {
    const uint32_t argb = ColorToArgb(Color{1, 0.5f, 0.25f, 1});
    const TextLayout single = Layout(u"b", 100, 0, kTextSingleLine);
    ASSERT_EQ(single.vertexCount, 4);
    // The letter's ink spans texels 8 to 16. Texture rows count downwards while y grows upwards,
    // so the vertices at y 0 take the bottom row.
    const float u1 = 8.0f / 256, u2 = 16.0f / 256, bottom = 16.0f / 256;
    const TextVertex expected[4] = {{1, 0, 0, argb, u1, bottom},
                                    {1, 16, 0, argb, u1, 0},
                                    {9, 16, 0, argb, u2, 0},
                                    {9, 0, 0, argb, u2, bottom}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(vertices[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(vertices[i].y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(vertices[i].u, expected[i].u) << i;
        EXPECT_FLOAT_EQ(vertices[i].v, expected[i].v) << i;
        EXPECT_EQ(vertices[i].diffuse, argb) << i;
    }
    Layout(u"b", 100, 0, 0);
    EXPECT_FLOAT_EQ(vertices[0].v, 17.0f / 256);  // wrapped lines sample one row lower
}

TEST_F(TextLayoutTest, ScaleWidensGlyphsAndLinesButNotSpacing) {
    font.GetDescription().scale = 2.0f;
    const TextLayout single = Layout(u"ab c", 100, 0, kTextSingleLine);
    // Ink doubles to 16 but the blank columns stay 1, so a letter advances 18 and b starts at 19.
    // The space stays 5, which puts c at 36 + 5 + 1 = 42 and the end at 41 + 18 = 59.
    EXPECT_EQ(Quads(single), (std::vector<Quad>{{1, 0}, {19, 0}, {42, 0}}));
    EXPECT_FLOAT_EQ(vertices[2].x, 17);
    EXPECT_FLOAT_EQ(vertices[2].y, 32);
    EXPECT_FLOAT_EQ(single.bounds.max.x, 59);
    // "ab" is 36 wide and the space would take it to 41, past the width of 40, so the second "ab"
    // wraps.
    const TextLayout wrapped = Layout(u"ab ab", 40, 0, 0);
    EXPECT_EQ(Quads(wrapped), (std::vector<Quad>{{1, 32}, {19, 32}, {1, 0}, {19, 0}}));
    EXPECT_FLOAT_EQ(wrapped.lineHeight, 32);
    EXPECT_FLOAT_EQ(wrapped.bounds.max.y, 64);
}

TEST_F(TextLayoutTest, CodesOutsideTheTableDrawEmptyGlyphs) {
    const TextLayout layout = Layout(u"a\u4e00\uffffb", 100, 0, kTextSingleLine);
    ASSERT_EQ(layout.vertexCount, 16);
    // The two unknown codes still produce quads, but with no width and no advance: both sit at 10,
    // and b follows at 11 as if they weren't there.
    EXPECT_EQ(Quads(layout), (std::vector<Quad>{{1, 0}, {10, 0}, {10, 0}, {11, 0}}));
    for (int i = 4; i < 12; ++i) {
        EXPECT_FLOAT_EQ(vertices[i].u, 0) << i;
        EXPECT_FLOAT_EQ(vertices[i].v, 0) << i;
    }
}

// Rectangles whose corners lie at the ends of int32 measure their full width; nothing wraps
// around (the undefined-behaviour sanitizer reports an overflowing difference).
TEST_F(TextLayoutTest, GlyphsSpanningAllOfInt32MeasureWithoutOverflow) {
    font.GetDescription().glyphs['w'] = Glyph{INT32_MIN, 0, INT32_MAX, INT32_MAX, 0, 0};
    // INT32_MAX - INT32_MIN, or 2^32 - 1, which would come out as -1 in 32 bits. Floats of this
    // size are hundreds apart, hence the relative tolerance below.
    const double wide = 4294967295.0;
    for (const unsigned mode : {kTextSingleLine, 0u}) {
        // The width limit is far above the glyph's, so the wrapping mode keeps both letters on one
        // line too.
        const TextLayout layout = Layout(u"aw", 1e12f, 0, mode);
        ASSERT_EQ(layout.vertexCount, 8) << mode;
        EXPECT_NEAR(vertices[6].x - vertices[4].x, wide, wide * 1e-6) << mode;
        EXPECT_NEAR(layout.bounds.max.x - layout.bounds.min.x, wide + 10, wide * 1e-6) << mode;
        // Wrapped text samples one row lower, and INT32_MAX + 1 would turn negative in int32; a
        // positive v shows that it didn't.
        EXPECT_GT(vertices[4].v, 0.0f) << mode;
    }
}

}  // namespace
