// The data builder's words kind: a line of a DejaVu face drawn centred into a texture in its
// ink, made smaller when it would not fit; and the sample game's worded buttons, whose words
// come from the game's strings into every look of their atlas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "game/support/sample_services.h"
#include "graphics/image/image.h"
#include "tools/texture_assets.h"

namespace {

using texture_assets::Recipe;

struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // right and bottom inclusive
    int pixels = 0;
};

// Where an image holds pixels near the given colour (the glyphs' cores, each channel within
// 40 of it) at least half opaque.
Ink InkOf(const Image& image, int x0, int y0, int w, int h, uint32_t rgb) {
    Ink ink;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            const bool near = std::abs(p[2] - int(rgb >> 16 & 0xff)) < 40 &&
                              std::abs(p[1] - int(rgb >> 8 & 0xff)) < 40 &&
                              std::abs(p[0] - int(rgb & 0xff)) < 40;
            if (p[3] < 128 || !near) continue;
            ++ink.pixels;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

TEST(TextureWords, ALineIsDrawnCentredInItsInkAndShrunkToFit) {
    std::string error;
    const Image menu = texture_assets::Draw(
        {{"kind", "words"}, {"text", "Menu"}, {"px", "30"}, {"ink", "2B2118"}, {"w", "160"}, {"h", "64"}},
        error);
    ASSERT_FALSE(menu.Empty()) << error;
    const Ink ink = InkOf(menu, 0, 0, 160, 64, 0x2B2118);
    ASSERT_GT(ink.pixels, 100);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 80.0, 3.0);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 32.0, 4.0);
    EXPECT_GT(ink.bottom - ink.top, 16);  // capitals about 30 px * 0.73 high
    // Around the glyphs the picture stays clear.
    EXPECT_EQ(menu.Pixel(2, 2)[3], 0);

    const Image tight = texture_assets::Draw(
        {{"kind", "words"}, {"text", "A rather long line of words"}, {"px", "30"}, {"w", "120"}, {"h", "40"}},
        error);
    ASSERT_FALSE(tight.Empty()) << error;
    const Ink shrunk = InkOf(tight, 0, 0, 120, 40, 0xFFFFFF);
    ASSERT_GT(shrunk.pixels, 0);
    EXPECT_GE(shrunk.left, 1);
    EXPECT_LE(shrunk.right, 118);

    EXPECT_TRUE(texture_assets::Draw({{"kind", "words"}, {"text", "x"}, {"face", "NoSuchFace.ttf"},
                                      {"w", "32"}, {"h", "32"}},
                                     error)
                    .Empty());
    EXPECT_NE(error.find("NoSuchFace.ttf"), std::string::npos);
}

TEST(TextureWords, ThePanelsButtonsCarryTheirWordInEveryLook) {
    const std::filesystem::path path =
        cSampleServices::Folder() / "data" / "textures" / "panel_menu.png";
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    Image image;
    std::string error;
    ASSERT_TRUE(DecodeImage(bytes, image, error)) << path << ": " << error;
    // Each of the four cells: the word's white (grey when disabled) in the cell's middle.
    const int w = image.width / 2, h = image.height / 2;
    for (const auto& [x, y, rgb] : {std::tuple{0, 0, 0xFFFFFFu}, std::tuple{w, 0, 0xFFFFFFu},
                                    std::tuple{0, h, 0xFFFFFFu}, std::tuple{w, h, 0xE8E8E8u}}) {
        const Ink ink = InkOf(image, x, y, w, h, rgb);
        EXPECT_GT(ink.pixels, 50) << "cell at " << x << "," << y;
        EXPECT_NEAR((ink.left + ink.right) / 2.0, x + w / 2.0, 4.0);
    }
}

}  // namespace
