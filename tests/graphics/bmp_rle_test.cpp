// Run-length BMPs: ImageMagick's RLE8 files decode as ImageMagick itself decodes them, and
// hand-written RLE8 and RLE4 streams show each kind of run and escape, and the damage that is
// refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/image/bmp_rle_reader.h"
#include "graphics/image/image.h"
#include "image_fixtures.h"

namespace {

using image_fixtures::ArgbAt;
using image_fixtures::Bytes;
using image_fixtures::RleBmp;

// Builds or loads run-length BMPs, decodes them with DecodeImage and compares the pixels with a
// PNG of the same picture or with rows written out by hand. The hand-made cases hold only a run
// stream, which RleBmp combines with a size, a pixel depth and the shared palette into a file.
// Damaged files must fail with an exact message and leave the output image empty. Colours are
// compared as ARGB, which tells a painted black pixel from one the stream never reached.
constexpr uint32_t R = 0xffff0000, G = 0xff00ff00, B = 0xff0000ff, W = 0xffffffff;
constexpr uint32_t T = 0, K = 0xff000000;  // transparent (never painted), black
// Entries are 0xRRGGBB without alpha, and a painted pixel comes out opaque. The position is the
// index used in the streams, so reordering the entries changes the expected rows.
const std::vector<uint32_t> kPalette = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff};

// Each file beside the picture ImageMagick made of it.
TEST(RleBmp, ImageMagicksFilesDecodeAsImageMagickDecodesThem) {
    for (const std::string name : {"bmp_rle8_picture", "bmp_rle8_padded_rows"}) {
        SCOPED_TRACE(name);
        const Bytes bmp = image_fixtures::File(name + ".bmp");
        // Makes sure the file really is run-length coded; a plain BMP would decode as well but
        // would not exercise this reader.
        ASSERT_TRUE(IsRleBmp(bmp));
        Image image, expected;
        std::string error;
        ASSERT_TRUE(DecodeImage(image_fixtures::File(name + ".png"), expected, error)) << error;
        ASSERT_TRUE(DecodeImage(bmp, image, error)) << error;
        // The sizes are checked before the pixels so that the loops stay inside both images.
        ASSERT_EQ(image.width, expected.width);
        ASSERT_EQ(image.height, expected.height);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                ASSERT_EQ(ArgbAt(image, x, y), ArgbAt(expected, x, y)) << x << "," << y;
            }
        }
    }
}

struct Stream {
    const char* name;
    int bits, width, height;
    // Pairs of count and value. After a zero count, 0 ends the row, 1 ends the picture, 2 is
    // followed by a skip right and up, and a larger number gives the length of a literal, which is
    // padded to an even number of bytes.
    Bytes runs;
    std::vector<uint32_t> rows;  // ARGB, top row first
};

// The palette: 0 red, 1 green, 2 blue, 3 white. Rows are stored from the bottom up.
TEST(RleBmp, EachKindOfRunAndEscapePaintsItsPixels) {
    // In the first case, 2,0 paints two reds, then 0,3 copies indices 1, 2 and 3 and skips a
    // padding byte, which fills the bottom row. In four-bit runs the two nibbles alternate: 5,0x01
    // gives red, green, red, green, red. In the skip case one red pixel leaves x at 1, and moving
    // 2 right and 1 up puts the green at x = 3 in the middle row. The case with cut runs also has
    // no end mark, which is accepted because its rows are complete.
    const Stream cases[] = {
        {"rle8: a run, a literal (padded), the end of a row, a run, the end",
         8, 5, 2,
         {2, 0, 0, 3, 1, 2, 3, 0, 0, 0, 5, 2, 0, 1},
         {B, B, B, B, B,
          R, R, G, B, W}},
        {"rle4: a run of two nibbles, a literal of five (padded)",
         4, 5, 2,
         {5, 0x01, 0, 0, 0, 5, 0x32, 0x10, 0x30, 0, 0, 1},
         {W, B, G, R, W,
          R, G, R, G, R}},
        {"rle8: a skip right and up leaves what it skips transparent",
         8, 4, 3,
         {1, 0, 0, 2, 2, 1, 1, 1, 0, 1},
         {T, T, T, T,
          T, T, T, G,
          R, T, T, T}},
        {"rle4: an early end leaves the rows above transparent",
         4, 3, 3,
         {3, 0x22, 0, 0, 0, 1},
         {T, T, T,
          T, T, T,
          B, B, B}},
        {"rle8: a run past its row's end is cut there (rows padded as writers pad them)",
         8, 3, 2,
         {5, 0, 0, 0, 3, 1, 0, 0},
         {G, G, G,
          R, R, R}},
        {"rle8: an index past the palette is black",
         8, 2, 1,
         {2, 7, 0, 1},
         {K, K}},
    };
    for (const Stream& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        std::string error;
        ASSERT_TRUE(DecodeImage(RleBmp(c.bits, c.width, c.height, kPalette, c.runs), image, error))
            << error;
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, c.height);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                // Image row 0 is the top one, so the decoder must have turned the stored order
                // over.
                EXPECT_EQ(ArgbAt(image, x, y), c.rows[size_t(y * c.width + x)]) << x << "," << y;
            }
        }
    }
}

// Works on its own copy, so the file passed in stays usable for the next case. Numbers in a BMP
// are stored low byte first, and at() throws if a patch would run past the end.
Bytes Patched(Bytes bytes, size_t at, std::initializer_list<uint8_t> values) {
    for (const uint8_t value : values) bytes.at(at++) = value;
    return bytes;
}

TEST(RleBmp, DamageIsRefusedWithItsReason) {
    const Bytes good = RleBmp(8, 2, 2, kPalette, {2, 0, 0, 0, 2, 1, 0, 1});
    // Four bits index 16 entries, so 17 is the smallest palette that is too large.
    const std::vector<uint32_t> seventeen(17, 0x808080);
    // The patches hit header fields: 10 is the offset of the pixel data, 14 the header size, 22
    // the height and 28 the bits per pixel. 14 + 40 + 8 is 62, two entries into a palette of four
    // that ends at 70. The bytes fe ff ff ff make the height -2, which means rows stored from the
    // top. The 8192 x 8192 stream is a valid early end, so only its size can be the reason to
    // refuse it.
    const struct {
        const char* name;
        Bytes file;
        const char* error;
    } cases[] = {
        {"a literal cut short", RleBmp(8, 4, 1, kPalette, {0, 4, 1, 2}), "bmp: run-length data cut short"},
        {"a literal's padding cut short", RleBmp(8, 3, 1, kPalette, {0, 3, 1, 2, 3}), "bmp: run-length data cut short"},
        {"a skip cut short", RleBmp(8, 4, 2, kPalette, {0, 2, 1}), "bmp: run-length data cut short"},
        {"rows left when the data ends", RleBmp(8, 2, 2, kPalette, {2, 0, 0, 0}), "bmp: run-length data cut short"},
        {"a skip past the right edge", RleBmp(8, 4, 2, kPalette, {0, 2, 5, 0, 0, 1}), "bmp: run-length skip past the picture's edge"},
        {"a skip past the top", RleBmp(4, 4, 2, kPalette, {0, 2, 0, 3, 0, 1}), "bmp: run-length skip past the picture's edge"},
        {"a run above the top row", RleBmp(8, 1, 1, kPalette, {1, 0, 0, 0, 1, 0}), "bmp: run-length data past the top row"},
        {"more colours than four bits index", RleBmp(4, 2, 1, seventeen, {2, 0, 0, 1}), "bmp: palette larger than its pixels index"},
        {"the pixel data inside the palette", Patched(good, 10, {14 + 40 + 8, 0}), "bmp: palette cut short"},
        {"the pixel data past the file's end", Patched(good, 10, {0xff, 0xff}), "bmp: pixel data past the file's end"},
        {"a header larger than the file", Patched(good, 14, {0xff, 0xff}), "bmp: header cut short"},
        {"RLE8 of four-bit pixels", Patched(good, 28, {4}), "bmp: run-length data of the wrong pixel size"},
        {"stored from the top down", Patched(good, 22, {0xfe, 0xff, 0xff, 0xff}), "bmp: run-length data stored from the top down"},
        {"8192 x 8192 in a few bytes", RleBmp(8, 8192, 8192, kPalette, {0, 1}), "image size larger than its file can hold"},
    };
    std::string error;
    Image image;
    // The undamaged file must decode first; otherwise the patched copies might be refused for
    // something other than their patch.
    ASSERT_TRUE(DecodeImage(good, image, error)) << error;
    for (const auto& c : cases) {
        // Starts each case with a picture in place, so the Empty check below shows that a failed
        // decode clears its output and does not leave the old image there.
        image = image_fixtures::Solid(1, 1, 0);
        EXPECT_FALSE(DecodeImage(c.file, image, error)) << c.name;
        // One string serves the whole loop, so an exact match also shows that each failure
        // replaces the message before it.
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_TRUE(image.Empty()) << c.name;
    }
}

}  // namespace
