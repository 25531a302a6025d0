// Layouts that common tools write: BMPs stored from the top down, BMPs with the 12-byte core
// header (ImageMagick's BMP2), BMPs with the 56-byte header and bit-field masks, and a
// colour-mapped TGA whose map starts past entry 0. Each file of tests/data/graphics decodes as
// ImageMagick decodes it (the PNG beside it), and is refused when cut short or when a field of
// its header lies. The top-down, 56-byte header and TGA files are ImageMagick's own with their
// rows reversed, their 124-byte header cut to 56, or their indices moved up by three; ImageMagick
// decodes them as it decodes the originals. It keeps a TGA's row order as an orientation tag,
// so the TGA's picture is its decoding turned upright (-auto-orient).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "graphics/image/image.h"
#include "image_fixtures.h"

namespace {

using image_fixtures::ArgbAt;
using image_fixtures::Bytes;

struct LayoutFile {
    const char* name;
    const char* extension;
    bool oneBitAlpha = false;
};

const LayoutFile kFiles[] = {
    {"bmp_core_1bit", "bmp"},        {"bmp_core_4bit", "bmp"},
    {"bmp_core_8bit", "bmp"},        {"bmp_top_down_24bit", "bmp"},
    {"bmp_top_down_4bit", "bmp"},    {"bmp_v3_rgb565", "bmp"},
    {"bmp_v3_argb1555", "bmp", true}, {"tga_colour_map_first_entry", "tga"},
};

Bytes FileOf(const LayoutFile& file) {
    return image_fixtures::File(std::string(file.name) + "." + file.extension);
}

// ImageMagick reads a one-bit alpha as 128; ours widens it to the full range, as it widens
// every channel.
uint32_t Expected(const Image& magick, int x, int y, bool oneBitAlpha) {
    const uint32_t argb = ArgbAt(magick, x, y);
    if (!oneBitAlpha) return argb;
    return (argb & 0xffffff) | (argb & 0x80000000u ? 0xff000000u : 0);
}

// Stops at the first pixel that differs (of one file).
void ExpectDecodesAsImageMagickDecodesIt(const LayoutFile& file) {
    SCOPED_TRACE(file.name);
    Image image, magick;
    std::string error;
    ASSERT_TRUE(DecodeImage(image_fixtures::File(std::string(file.name) + ".png"), magick, error))
        << error;
    ASSERT_TRUE(DecodeImage(FileOf(file), image, error)) << error;
    ASSERT_EQ(image.width, magick.width);
    ASSERT_EQ(image.height, magick.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            ASSERT_EQ(ArgbAt(image, x, y), Expected(magick, x, y, file.oneBitAlpha))
                << x << "," << y;
        }
    }
}

TEST(ImageLayouts, ImageMagicksFilesDecodeAsImageMagickDecodesThem) {
    for (const LayoutFile& file : kFiles) ExpectDecodesAsImageMagickDecodesIt(file);
}

// Rows are padded to four bytes, so a cut of four bytes or more always takes pixels.
TEST(ImageLayouts, EveryFileCutShortIsRefused) {
    for (const LayoutFile& file : kFiles) {
        const Bytes whole = FileOf(file);
        ASSERT_GT(whole.size(), 4u) << file.name;
        for (size_t keep = 0; keep + 4 <= whole.size(); ++keep) {
            const Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(keep));
            Image image = image_fixtures::Solid(1, 1, 0);
            std::string error;
            EXPECT_FALSE(DecodeImage(cut, image, error)) << file.name << " cut to " << keep;
            EXPECT_FALSE(error.empty()) << file.name << " cut to " << keep;
            EXPECT_TRUE(image.Empty()) << file.name << " cut to " << keep;
        }
    }
}

Bytes Patched(Bytes bytes, size_t at, std::initializer_list<uint8_t> values) {
    for (const uint8_t value : values) bytes.at(at++) = value;
    return bytes;
}

TEST(ImageLayouts, HeadersThatLieAreRefusedWithTheirReason) {
    const Bytes core8 = image_fixtures::File("bmp_core_8bit.bmp");
    const Bytes topDown = image_fixtures::File("bmp_top_down_4bit.bmp");
    const Bytes v3 = image_fixtures::File("bmp_v3_rgb565.bmp");
    const Bytes tga = image_fixtures::File("tga_colour_map_first_entry.tga");
    const struct {
        const char* name;
        Bytes file;
        const char* error;
    } cases[] = {
        {"core: the pixel data past the file's end", Patched(core8, 10, {0xff, 0xff, 0xff, 0xff}), "bmp: pixel data past the file's end"},
        {"core: the pixel data inside the header", Patched(core8, 10, {20, 0, 0, 0}), "bmp: pixel data inside the header"},
        {"core: no room for a palette", Patched(core8, 10, {26, 0, 0, 0}), "bmp: palette cut short"},
        {"core: 65535 x 65535", Patched(core8, 18, {0xff, 0xff, 0xff, 0xff}), "image size out of range"},
        {"core: seven bits a pixel", Patched(core8, 24, {7}), "bmp: unsupported pixel size"},
        {"an info header larger than the file", Patched(topDown, 14, {0xff, 0xff, 0xff, 0xff}), "bmp: header cut short"},
        {"an info header of 20 bytes", Patched(topDown, 14, {20}), "bmp: unknown header size"},
        {"the smallest height there is", Patched(topDown, 22, {0, 0, 0, 0x80}), "image size out of range"},
        {"8192 rows from the top in a few bytes", Patched(topDown, 22, {0, 0xe0, 0xff, 0xff}), "bmp: pixel data cut short"},
        {"more colours than four bits index", Patched(topDown, 46, {17}), "bmp: palette larger than its pixels index"},
        {"more colours than lie before the pixels", Patched(topDown, 10, {14 + 40 + 40, 0}), "bmp: palette cut short"},
        {"bit fields on eight-bit pixels", Patched(v3, 28, {8}), "bmp: bit-field masks on pixels of neither 16 nor 32 bits"},
        {"JPEG inside a BMP", Patched(v3, 30, {4}), "bmp: unsupported compression"},
        {"8192 x 8192 in a few bytes", Patched(v3, 18, {0, 0x20, 0, 0, 0, 0x20, 0, 0}), "bmp: pixel data cut short"},
        {"tga: a colour map longer than the file", Patched(tga, 5, {0xff, 0xff}), "tga: colour map cut short"},
        {"tga: an ID field longer than the file", Patched(tga, 0, {0xff}), "tga: colour map cut short"},
        {"tga: a map past the last index", Patched(tga, 3, {0xf8, 0xff}), "tga: colour map past the last index"},
        {"tga: more pixels than the file holds", Patched(tga, 12, {0x00, 0x20, 0x00, 0x20}), "tga: pixel data cut short"},
        {"tga: 65535 x 65535", Patched(tga, 12, {0xff, 0xff, 0xff, 0xff}), "image size out of range"},
        {"tga: run-length packets that end early", Patched(tga, 2, {9}), "tga: pixel data cut short"},
    };
    for (const auto& c : cases) {
        Image image = image_fixtures::Solid(1, 1, 0);
        std::string error;
        EXPECT_FALSE(DecodeImage(c.file, image, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_TRUE(image.Empty()) << c.name;
    }
}

// Many writers leave the alpha bits of a 16- or 32-bit BMP unset: a picture whose alpha bits
// are all zero is opaque, while one with any alpha set keeps its zeros transparent.
TEST(ImageLayouts, BmpsWhoseAlphaBitsAreAllZeroAreOpaque) {
    const Bytes argb1555 = image_fixtures::File("bmp_v3_argb1555.bmp");
    Bytes unset = argb1555;
    constexpr size_t kPixels = 70, kStride = 12;  // 3 rows of 5 pixels, padded to 12 bytes
    for (size_t row = 0; row < 3; ++row) {
        for (size_t x = 0; x < 5; ++x) unset.at(kPixels + row * kStride + x * 2 + 1) &= 0x7f;
    }
    Image withAlpha, opaque;
    std::string error;
    ASSERT_TRUE(DecodeImage(argb1555, withAlpha, error)) << error;
    ASSERT_TRUE(DecodeImage(unset, opaque, error)) << error;
    int transparent = 0;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            transparent += ArgbAt(withAlpha, x, y) >> 24 == 0;
            EXPECT_EQ(ArgbAt(opaque, x, y), ArgbAt(withAlpha, x, y) | 0xff000000u) << x << "," << y;
        }
    }
    EXPECT_GT(transparent, 0);
    Image argb32;
    ASSERT_TRUE(
        DecodeImage(image_fixtures::Bmp(image_fixtures::Solid(2, 2, 0x00336699)), argb32, error))
        << error;
    EXPECT_EQ(ArgbAt(argb32, 1, 1), 0xff336699u);
}

}  // namespace
