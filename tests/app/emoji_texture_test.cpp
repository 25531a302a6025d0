// The data builder's emoji kind: pictures of the colour emoji font scaled into a texture,
// alone or over a drawn ground, placed and scaled as the recipe says, and layers of recipes
// drawn over one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "tools/emoji_font.h"
#include "tools/texture_assets.h"

namespace {

using texture_assets::Recipe;

constexpr const char* kCoin = "1FA99";

Image DrawOrFail(const Recipe& recipe) {
    std::string error;
    Image image = texture_assets::Draw(recipe, error);
    EXPECT_FALSE(image.Empty()) << error;
    return image;
}

struct Bounds {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // right and bottom inclusive
};

Bounds OpaqueBounds(const Image& image) {
    Bounds b;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.Pixel(x, y)[3] < 128) continue;
            b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x),
                 std::max(b.bottom, y)};
        }
    }
    return b;
}

// The mean colour of the opaque pixels: a golden coin is far redder than it is blue.
void ExpectWarm(const Image& image) {
    double red = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            if (p[3] < 255) continue;
            red += p[2];
            blue += p[0];
            ++count;
        }
    }
    ASSERT_GT(count, 0);
    EXPECT_GT(red / count, blue / count + 40);
}

TEST(EmojiFont, GivesOneColourPictureOfTheStrikePerCodepoint) {
    std::string error;
    const Image* cup = cEmojiFont::Default().Picture(0x2615, error);
    ASSERT_NE(cup, nullptr) << error;
    EXPECT_EQ(cup->width, 136);
    EXPECT_EQ(cup->height, 128);
    // Premultiplied: no channel exceeds its pixel's alpha.
    for (size_t i = 0; i < cup->bgra.size(); i += 4) {
        ASSERT_LE(std::max({cup->bgra[i], cup->bgra[i + 1], cup->bgra[i + 2]}), cup->bgra[i + 3]);
    }
}

TEST(EmojiFont, AFontThatCannotBeReadSaysWhichPackageInstallsIt) {
    cEmojiFont font("/no/such/folder/NotoColorEmoji.ttf");
    EXPECT_FALSE(font.IsOpen());
    EXPECT_NE(font.Error().find("/no/such/folder/NotoColorEmoji.ttf"), std::string::npos);
    EXPECT_NE(font.Error().find("fonts-noto-color-emoji"), std::string::npos);
    std::string error;
    EXPECT_EQ(font.Picture(0x2615, error), nullptr);
    EXPECT_EQ(error, font.Error());
}

TEST(EmojiTexture, DrawsThePictureOverTransparencyOrOverItsGround) {
    const Image alone = DrawOrFail({{"kind", "emoji"}, {"code", kCoin}, {"w", "64"}, {"h", "64"}});
    ASSERT_EQ(alone.width, 64);
    EXPECT_EQ(alone.Pixel(0, 0)[3], 0);
    EXPECT_EQ(alone.Pixel(32, 32)[3], 255);
    ExpectWarm(alone);

    const Image grounded = DrawOrFail({{"kind", "emoji"},
                                       {"code", kCoin},
                                       {"w", "64"},
                                       {"h", "64"},
                                       {"ground", "gradient"},
                                       {"from", "FF2040C0"},
                                       {"to", "FF2040C0"}});
    const uint8_t* corner = grounded.Pixel(0, 0);
    EXPECT_EQ((std::array<int, 4>{corner[0], corner[1], corner[2], corner[3]}),
              (std::array<int, 4>{0xC0, 0x40, 0x20, 0xFF}));
    const uint8_t* middle = grounded.Pixel(32, 32);
    EXPECT_GT(middle[2], middle[0]);  // the coin, not the blue ground
}

TEST(EmojiTexture, PlacesAndScalesThePictureAsTheRecipeSays) {
    // The picture keeps the font's 136:128 shape; the coin fills most of its picture.
    struct Case {
        Recipe extra;
        float centreX, centreY, height;
    } cases[] = {
        {{}, 64, 32, 64},                                    // as large as fits, in the middle
        {{{"at", "32 16"}, {"scale", "0.25"}}, 32, 16, 16},  // a quarter, up left
        {{{"at", "100 40"}, {"size", "40"}}, 100, 40, 40},   // 40 pixels high, right
        {{{"size", "40"}, {"scale", "0.5"}}, 64, 32, 20},    // the scale applies to the size
    };
    for (const Case& c : cases) {
        Recipe recipe = {{"kind", "emoji"}, {"code", kCoin}, {"w", "128"}, {"h", "64"}};
        recipe.insert(c.extra.begin(), c.extra.end());
        const Bounds b = OpaqueBounds(DrawOrFail(recipe));
        const float halfW = c.height * 136 / 128 / 2, halfH = c.height / 2;
        SCOPED_TRACE(testing::Message() << "centre " << c.centreX << "," << c.centreY);
        EXPECT_GE(b.left, c.centreX - halfW - 1);
        EXPECT_LE(b.right, c.centreX + halfW);
        EXPECT_GE(b.top, c.centreY - halfH - 1);
        EXPECT_LE(b.bottom, c.centreY + halfH);
        EXPECT_GE(b.bottom - b.top + 1, c.height * 0.7f);
        EXPECT_NEAR((b.left + b.right + 1) / 2.0f, c.centreX, c.height * 0.1f + 1);
        EXPECT_NEAR((b.top + b.bottom + 1) / 2.0f, c.centreY, c.height * 0.1f + 1);
    }
}

TEST(EmojiTexture, MirrorsThePictureLeftToRight) {
    const Recipe key = {{"kind", "emoji"}, {"code", "1F5DD"}, {"w", "68"}, {"h", "64"}};
    Recipe mirrored = key;
    mirrored["mirror"] = "true";
    const Image a = DrawOrFail(key), b = DrawOrFail(mirrored);
    int differ = 0, mismatched = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            differ += std::abs(a.Pixel(x, y)[3] - b.Pixel(x, y)[3]) > 64;
            mismatched += std::abs(a.Pixel(x, y)[3] - b.Pixel(a.width - 1 - x, y)[3]) > 16;
        }
    }
    EXPECT_GT(differ, 100);  // the key is not symmetric, so its mirror image differs
    EXPECT_EQ(mismatched, 0);
}

TEST(EmojiTexture, RefusesWhatItCannotDraw) {
    const struct {
        Recipe recipe;
        const char* says;
    } cases[] = {
        {{{"kind", "emoji"}, {"w", "64"}, {"h", "64"}}, "one codepoint"},
        {{{"kind", "emoji"}, {"code", "1F469 200D 1F467"}, {"w", "64"}, {"h", "64"}},
         "one codepoint"},
        {{{"kind", "emoji"}, {"code", "110000"}, {"w", "64"}, {"h", "64"}}, "one codepoint"},
        {{{"kind", "emoji"}, {"code", "5A"}, {"w", "64"}, {"h", "64"}}, "no picture for U+005A"},
        {{{"kind", "emoji"}, {"code", kCoin}, {"ground", "emoji"}, {"w", "64"}, {"h", "64"}},
         "ground"},
        {{{"kind", "emoji"}, {"code", kCoin}, {"ground", "stripes"}, {"w", "64"}, {"h", "64"}},
         "unknown kind \"stripes\""},
        {{{"kind", "emoji"}, {"code", kCoin}, {"w", "0"}, {"h", "64"}}, "bad size"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_TRUE(texture_assets::Draw(c.recipe, error).Empty()) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// The font's pictures are premultiplied and a texture's alpha is straight: a half-transparent
// grey keeps its grey over transparency and darkens to half over black.
TEST(EmojiTexture, BlendsAPremultipliedPictureOverAStraightTexture) {
    const struct {
        uint8_t under[4];
        uint8_t expected[4];
    } cases[] = {
        {{0, 0, 0, 0}, {128, 128, 128, 128}},
        {{0, 0, 0, 255}, {64, 64, 64, 255}},
        {{255, 255, 255, 255}, {191, 191, 191, 255}},
    };
    Image picture;
    picture.width = picture.height = 4;
    for (int i = 0; i < 16; ++i) picture.bgra.insert(picture.bgra.end(), {64, 64, 64, 128});
    for (const auto& c : cases) {
        Image target;
        target.width = target.height = 4;
        for (int i = 0; i < 16; ++i) target.bgra.insert(target.bgra.end(), c.under, c.under + 4);
        texture_assets::DrawOver(target, picture, {0, 0, 4, 4}, false, 1);
        const uint8_t* p = target.Pixel(1, 1);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(p[k], c.expected[k], 2) << "channel " << k;
    }
}

// A recipe's numbers may be anything: a place far off, a size that is no number or a huge
// one draw nothing (or the part that falls in the texture) instead of reading past it.
TEST(EmojiTexture, APictureOutsideOrOfNoSizeDrawsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Image picture;
    picture.width = picture.height = 2;
    picture.bgra.assign(16, 255);
    const texture_assets::Box boxes[] = {
        {nan, 0, 4, 4},       {0, 0, nan, 4},    {0, 0, inf, 4},
        {1e30f, 1e30f, 4, 4}, {-1e30f, 0, 4, 4}, {0, 0, -4, 4},
    };
    for (const texture_assets::Box& box : boxes) {
        Image target;
        target.width = target.height = 4;
        target.bgra.assign(64, 0);
        texture_assets::DrawOver(target, picture, box, false, 1);
        EXPECT_EQ(target.bgra, std::vector<uint8_t>(64, 0)) << box.x << " " << box.w;
    }
    Image target;
    target.width = target.height = 4;
    target.bgra.assign(64, 0);
    texture_assets::DrawOver(target, picture, {0, 0, 4, 4}, false, nan);
    EXPECT_EQ(target.bgra, std::vector<uint8_t>(64, 0));
    // Far larger than the texture: its middle covers all of it.
    texture_assets::DrawOver(target, picture, {-1e6f, -1e6f, 2e6f, 2e6f}, false, 1);
    EXPECT_EQ(target.Pixel(2, 2)[3], 255);
}

TEST(EmojiTexture, LayersDrawOverTheGroundEachInItsRectangle) {
    const std::string xml = R"(<texture kind="gradient" w="64" h="64" from="FF000000" to="FF000000">
  <layer kind="shape" shape="rect" x="32" y="0" w="32" h="32" fill="FFFF0000" edge="FFFF0000"/>
  <layer kind="emoji" code="1FA99" x="0" y="32" w="32" h="32"/>
  <layer kind="gradient" from="FFFFFFFF" to="FFFFFFFF" alpha="0.5" w="16" h="16"/>
</texture>)";
    cMemoryStream stream;
    stream.Write(xml.data(), static_cast<int>(xml.size()));
    stream.Seek(0, kSeekBegin);
    cXmlDocument document;
    ASSERT_TRUE(document.Load(stream));
    std::string error;
    const Image image = texture_assets::DrawElement(document.GetRoot(), error);
    ASSERT_FALSE(image.Empty()) << error;
    const auto colour = [&](int x, int y) {
        const uint8_t* p = image.Pixel(x, y);
        return std::array<int, 3>{p[2], p[1], p[0]};
    };
    EXPECT_EQ(colour(48, 16), (std::array<int, 3>{255, 0, 0}));  // the red square
    EXPECT_EQ(colour(48, 48), (std::array<int, 3>{0, 0, 0}));    // the ground
    EXPECT_NEAR(colour(8, 8)[0], 128, 2);                        // half white over black
    EXPECT_EQ(colour(24, 24), (std::array<int, 3>{0, 0, 0}));    // past the white layer
    EXPECT_GT(colour(16, 48)[0], colour(16, 48)[2] + 40);        // the coin
    EXPECT_EQ(image.Pixel(16, 48)[3], 255);  // a layer over an opaque ground keeps it opaque
}

}  // namespace
