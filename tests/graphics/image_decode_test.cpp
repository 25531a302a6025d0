// Image decoding: every file format from a small fixture with known pixels, and files that
// must be refused without reading past their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "graphics/image/image.h"
#include "graphics/image/stb_guards.h"
#include "image_fixtures.h"

namespace {

using image_fixtures::ArgbAt;
using image_fixtures::Bytes;

constexpr uint32_t kDxt1 = 0x31545844, kDxt3 = 0x33545844, kDxt5 = 0x35545844;

struct FormatCase {
    const char* name;
    std::function<Bytes()> file;
    uint32_t expected[4];  // (0,0), (1,0), (0,1), (1,1)
    int tolerance;
};

// DXT blocks by hand: colour 0 pure red (565 0xf800), colour 1 pure blue (0x001f); the index
// row of the top four pixels picks 0, 1, 2 (2/3 red + 1/3 blue), 3.
Bytes ColourBlock(uint16_t c0, uint16_t c1) {
    Bytes block;
    image_fixtures::AppendU16(block, c0);
    image_fixtures::AppendU16(block, c1);
    image_fixtures::AppendU32(block, 0b11100100);  // first row: 0, 1, 2, 3; others 0
    return block;
}

Bytes Dds(uint32_t fourCc, const Bytes& block) {
    Bytes out = image_fixtures::DdsHeader(4, 4, 0x4, fourCc, 0, 0, 0, 0, 0);
    out.insert(out.end(), block.begin(), block.end());
    return out;
}

Bytes Dxt3() {
    // Alpha nibbles 0, 1, 2, 3 for the top row, opaque below.
    Bytes block = {0x10, 0x32, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    const Bytes colour = ColourBlock(0xf800, 0x001f);
    block.insert(block.end(), colour.begin(), colour.end());
    return Dds(kDxt3, block);
}

Bytes Dxt5() {
    // a0 = 255, a1 = 0 (eight levels); top row indices 0, 1, 2, 7.
    Bytes block = {255, 0};
    const uint64_t bits = 0 | 1 << 3 | 2 << 6 | 7 << 9;
    for (int i = 0; i < 6; ++i) block.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    const Bytes colour = ColourBlock(0xf800, 0x001f);
    block.insert(block.end(), colour.begin(), colour.end());
    return Dds(kDxt5, block);
}

Bytes Dds565() {
    Bytes out = image_fixtures::DdsHeader(2, 2, 0x40, 0, 16, 0xf800, 0x07e0, 0x001f, 0);
    for (uint16_t pixel : {0xf800, 0x07e0, 0x001f, 0xffff}) image_fixtures::AppendU16(out, pixel);
    return out;
}

class DecodeFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(DecodeFormat, GivesTheKnownPixelsTopRowFirst) {
    const FormatCase& c = GetParam();
    Image image;
    std::string error;
    ASSERT_TRUE(DecodeImage(c.file(), image, error)) << error;
    ASSERT_GE(image.width, 2);
    ASSERT_GE(image.height, 2);
    const int at[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        const uint32_t got = ArgbAt(image, at[i][0], at[i][1]);
        for (int k = 0; k < 32; k += 8) {
            const int a = static_cast<int>((got >> k) & 0xff);
            const int b = static_cast<int>((c.expected[i] >> k) & 0xff);
            EXPECT_LE(std::abs(a - b), c.tolerance) << c.name << " pixel " << i << " got "
                                                    << std::hex << got;
        }
    }
}

const uint32_t kQuad[4] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0x80ffffff};

INSTANTIATE_TEST_SUITE_P(
    Formats, DecodeFormat,
    testing::Values(
        FormatCase{"png", [] { return image_fixtures::Png(image_fixtures::Quad2x2()); },
                   {kQuad[0], kQuad[1], kQuad[2], kQuad[3]}, 0},
        FormatCase{"bmp", [] { return image_fixtures::Bmp(image_fixtures::Quad2x2()); },
                   {kQuad[0], kQuad[1], kQuad[2], kQuad[3]}, 0},
        FormatCase{"tga", [] { return image_fixtures::Tga(image_fixtures::Quad2x2()); },
                   {kQuad[0], kQuad[1], kQuad[2], kQuad[3]}, 0},
        FormatCase{"jpg", [] { return image_fixtures::Jpg(image_fixtures::Solid(16, 16, 0xff3366cc)); },
                   {0xff3366cc, 0xff3366cc, 0xff3366cc, 0xff3366cc}, 4},
        FormatCase{"dds_argb32", image_fixtures::DdsArgb32, {kQuad[0], kQuad[1], kQuad[2], kQuad[3]}, 0},
        FormatCase{"dds_r5g6b5", Dds565, {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff}, 0},
        FormatCase{"dxt1", [] { return Dds(kDxt1, ColourBlock(0xf800, 0x001f)); },
                   {0xffff0000, 0xff0000ff, 0xffff0000, 0xffff0000}, 0},
        // Colour 0 below colour 1: index 2 is the mean, index 3 transparent black.
        FormatCase{"dxt1_punch_through", [] { return Dds(kDxt1, ColourBlock(0x001f, 0xf800)); },
                   {0xff0000ff, 0xffff0000, 0xff0000ff, 0xff0000ff}, 0},
        FormatCase{"dxt3", Dxt3, {0x00ff0000, 0x110000ff, 0xffff0000, 0xffff0000}, 0},
        FormatCase{"dxt5", Dxt5, {0xffff0000, 0x000000ff, 0xffff0000, 0xffff0000}, 0}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(DecodeImage, ThirdDxtPaletteEntriesMixTheEndColours) {
    Image image;
    std::string error;
    ASSERT_TRUE(DecodeImage(Dds(kDxt1, ColourBlock(0xf800, 0x001f)), image, error));
    EXPECT_EQ(ArgbAt(image, 2, 0), 0xffaa0055u);  // 2/3 red + 1/3 blue
    EXPECT_EQ(ArgbAt(image, 3, 0), 0xff5500aau);
    ASSERT_TRUE(DecodeImage(Dds(kDxt1, ColourBlock(0x001f, 0xf800)), image, error));
    EXPECT_EQ(ArgbAt(image, 2, 0), 0xff7f007fu);
    EXPECT_EQ(ArgbAt(image, 3, 0), 0x00000000u);
    ASSERT_TRUE(DecodeImage(Dxt5(), image, error));
    EXPECT_EQ(ArgbAt(image, 2, 0) >> 24, 218u);  // (5 * 255 + 2 * 0) / 7
}

struct BadCase {
    const char* name;
    std::function<Bytes()> file;
};

class DecodeBad : public testing::TestWithParam<BadCase> {};

TEST_P(DecodeBad, IsRefusedWithAReason) {
    Image image = image_fixtures::Solid(1, 1, 0);
    std::string error;
    EXPECT_FALSE(DecodeImage(GetParam().file(), image, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(image.Empty());
}

Bytes Cut(Bytes bytes, size_t keep) {
    bytes.resize(std::min(keep, bytes.size()));
    return bytes;
}

// A JPEG whose first segment is a Huffman table declaring 300 codes (and holding them all).
Bytes JpgWithOversizedTable() {
    Bytes jpg = image_fixtures::Jpg(image_fixtures::Solid(8, 8, 0xff3366cc));
    Bytes table = {0xFF, 0xC4, 0x01, 0x3F, 0x00};  // length 2 + 17 + 300, DC table 0
    for (int i = 0; i < 16; ++i) table.push_back(i < 15 ? 20 : 0);  // 15 x 20 codes
    table.insert(table.end(), 300, 0x01);
    jpg.insert(jpg.begin() + 2, table.begin(), table.end());
    return jpg;
}

// A BMP marked as RLE8-compressed over data that holds neither its palette nor its runs.
Bytes BmpRle8WithoutItsPalette() {
    Bytes bmp = image_fixtures::Bmp(image_fixtures::Solid(4, 4, 0xff102030));
    bmp[28] = 8;  // bits per pixel
    bmp[30] = 1;  // compression: RLE8
    return bmp;
}

// stb_image copies zero bytes to its still empty buffer for an empty IDAT chunk before the
// data; the chunk carries nothing, and the picture decodes as without it.
TEST(DecodeImage, APngWithAnEmptyDataChunkDecodesWhole) {
    const Image quad = image_fixtures::Quad2x2();
    Bytes png = image_fixtures::Png(quad);
    const uint8_t idat[] = {'I', 'D', 'A', 'T'};
    const auto first = std::search(png.begin(), png.end(), std::begin(idat), std::end(idat));
    ASSERT_NE(first, png.end());
    const Bytes empty = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    png.insert(first - 4, empty.begin(), empty.end());
    png.insert(png.end() - 12, empty.begin(), empty.end());  // and one before IEND
    Image image;
    std::string error;
    ASSERT_TRUE(DecodeImage(png, image, error)) << error;
    EXPECT_EQ(image.bgra, quad.bgra);
}

// Found by fuzzing: 27 bytes of greyscale TGA claiming 4112 x 4112 pixels made the decoder
// allocate 64 MiB twice before reading a pixel.
Bytes TgaClaimingMoreThanItsFile() {
    return Bytes{0x00, 0x00, 0x03, 0x37, 0x00, 0x37, 0x37, 0x37, 0x37, 0x37, 0x37, 0x10, 0x10, 0x10,
                 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x00, 0x37, 0x44, 0x54, 0x53, 0x20, 0x37};
}

// Found by fuzzing (a cursor's picture): a data chunk stating 1.3 GB made the decoder ask for
// that much before it found the file's end.
Bytes PngChunkLongerThanItsFile() {
    Bytes b = image_fixtures::Png(image_fixtures::Solid(8, 8, ~0u));
    const Bytes idat{'I', 'D', 'A', 'T'};
    const auto type = std::search(b.begin(), b.end(), idat.begin(), idat.end());
    const Bytes length{0x53, 0x20, 0x01, 0x02};
    std::copy(length.begin(), length.end(), type - 4);
    return b;
}

// Found by fuzzing (a cursor's picture): the header of a data chunk at the very end, stating
// 654 MB, with none of its data behind it.
Bytes PngChunkHeaderAtTheEnd() {
    return Bytes{0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x20, 0x08, 0x06,
                 0x00, 0x00, 0x00, 0x73, 0x7a, 0x7a, 0xf4, 0x27, 0x00, 0x01, 0x02, 0x49, 0x44,
                 0x41, 0x54, 0x78, 0x65, 0x82};
}

// Found by fuzzing (a cursor's picture): an empty data chunk cut short at the end of the file.
Bytes PngEmptyDataChunkCutShort() {
    return Bytes{0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x20, 0x08, 0x06,
                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x49, 0x44,
                 0x41, 0x54, 0x78, 0x82};
}

// Found by fuzzing (a cursor's picture): a Huffman table segment longer than the file, whose
// counts the decoder then reads from past the end.
Bytes JpegHuffmanSegmentPastTheEnd() {
    Bytes b = {0xFF, 0xD8, 0xFF, 0xFF, 0xFF, 0xFF, 0xC4, 0xFF, 0xFF};
    b.insert(b.end(), 52, 0x00);
    b.insert(b.end(), 4, 0xFF);
    return b;
}

// Found by fuzzing: Huffman tables counting more codes than their segment holds.
Bytes JpegHuffmanTableTooLong() {
    Bytes b = EncodeImage(image_fixtures::Solid(8, 8, ~0u), ImageFileType::Jpg);
    const Bytes dht{0xFF, 0xC4};
    const auto segment = std::search(b.begin(), b.end(), dht.begin(), dht.end());
    // Marker, length, class and id, then the 16 counts: 16 * 17 codes.
    std::fill(segment + 5, segment + 21, uint8_t{17});
    return b;
}

// Found by fuzzing: a scan naming a DC table no segment defined; the decoder read that table
// from memory it never set and indexed its arrays with what it found there (UBSan: index
// -11510705 out of bounds). Here the first component of a baseline file asks for DC table 3.
Bytes JpegScanWithoutItsTable() {
    Bytes b = EncodeImage(image_fixtures::Solid(8, 8, 0xff3366cc), ImageFileType::Jpg);
    const Bytes sos{0xFF, 0xDA};
    const auto scan = std::search(b.begin(), b.end(), sos.begin(), sos.end());
    // Marker, length, component count, then an id and a selector byte per component.
    if (scan + 7 < b.end()) scan[6] = 0x30;
    return b;
}

// An 8x8 grey progressive JPEG (a horizontal ramp): its first scan decodes the DC values
// before any AC table is defined, each AC scan comes after its own table, and the DC
// refinement scan reads no table at all.
Bytes ProgressiveGreyJpeg() {
    return Bytes{
    0xff, 0xd8, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x1b, 0x12, 0x14, 0x17, 0x14, 0x11, 0x1b, 0x17, 0x16,
    0x17, 0x1e, 0x1c, 0x1b, 0x20, 0x28, 0x42, 0x2b, 0x28, 0x25, 0x25, 0x28, 0x51, 0x3a, 0x3d, 0x30,
    0x42, 0x60, 0x55, 0x65, 0x64, 0x5f, 0x55, 0x5d, 0x5b, 0x6a, 0x78, 0x99, 0x81, 0x6a, 0x71, 0x90,
    0x73, 0x5b, 0x5d, 0x85, 0xb5, 0x86, 0x90, 0x9e, 0xa3, 0xab, 0xad, 0xab, 0x67, 0x80, 0xbc, 0xc9,
    0xba, 0xa6, 0xc7, 0x99, 0xa8, 0xab, 0xa4, 0xff, 0xc2, 0x00, 0x0b, 0x08, 0x00, 0x08, 0x00, 0x08,
    0x01, 0x01, 0x11, 0x00, 0xff, 0xc4, 0x00, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xff, 0xda, 0x00, 0x08, 0x01, 0x01,
    0x00, 0x00, 0x00, 0x01, 0x3f, 0xff, 0xc4, 0x00, 0x16, 0x10, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xff, 0xda, 0x00,
    0x08, 0x01, 0x01, 0x00, 0x01, 0x05, 0x02, 0x59, 0x9f, 0xff, 0xc4, 0x00, 0x14, 0x10, 0x01, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff,
    0xda, 0x00, 0x08, 0x01, 0x01, 0x00, 0x06, 0x3f, 0x02, 0x7f, 0xff, 0xc4, 0x00, 0x15, 0x10, 0x01,
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x61, 0xff, 0xda, 0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x3f, 0x21, 0x93, 0xff, 0xda, 0x00, 0x08,
    0x01, 0x01, 0x00, 0x00, 0x00, 0x10, 0x7f, 0xff, 0xc4, 0x00, 0x15, 0x10, 0x01, 0x01, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x31, 0xff, 0xda,
    0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x3f, 0x10, 0x89, 0xff, 0xd9};
}

// The table check lets through what the decoder reads safely, and refuses scans whose tables
// were never defined, in either class.
TEST(DecodeImage, AScanDecodesOnlyWithTablesDefinedBeforeIt) {
    Image image;
    std::string error;
    ASSERT_TRUE(DecodeImage(ProgressiveGreyJpeg(), image, error)) << error;
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(image.height, 8);
    EXPECT_LT(ArgbAt(image, 0, 0) & 0xff, ArgbAt(image, 7, 0) & 0xff);
    EXPECT_FALSE(DecodeImage(JpegScanWithoutItsTable(), image, error));
    EXPECT_EQ(error, "JPEG scan without its Huffman table");
    Bytes noAcTable = JpegScanWithoutItsTable();
    const Bytes sos{0xFF, 0xDA};
    const auto scan = std::search(noAcTable.begin(), noAcTable.end(), sos.begin(), sos.end());
    ASSERT_LT(scan + 7, noAcTable.end());
    scan[6] = 0x02;  // DC table 0 (defined), AC table 2 (not)
    EXPECT_FALSE(DecodeImage(noAcTable, image, error));
    EXPECT_EQ(error, "JPEG scan without its Huffman table");
}

// A start of image, a Huffman table segment defining one table per class/slot byte given, and
// the start of a scan header of one component (component 1) followed by `rest`.
Bytes JpegTablesThenScan(const Bytes& tables, const Bytes& rest) {
    Bytes b = {0xFF, 0xD8, 0xFF, 0xC4, 0x00, static_cast<uint8_t>(2 + 18 * tables.size())};
    for (uint8_t table : tables) {
        b.push_back(table);
        b.push_back(1);  // one code of one bit
        b.insert(b.end(), 15, 0);
        b.push_back(0);  // its value
    }
    b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01});
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

// The scan's tables are looked up as the decoder reads the header, zeros past the file's end.
TEST(CheckJpegTables, AScanNeedsItsDcAndAcTablesDefinedBeforeIt) {
    const struct {
        const char* name;
        Bytes file;
        bool passes;
    } cases[] = {
        {"both defined", JpegTablesThenScan({0x01, 0x11}, {0x11, 0x00, 0x3F, 0x00}), true},
        {"no AC table", JpegTablesThenScan({0x01}, {0x11, 0x00, 0x3F, 0x00}), false},
        {"no DC table", JpegTablesThenScan({0x11}, {0x11, 0x00, 0x3F, 0x00}), false},
        {"header cut short: selector 0", JpegTablesThenScan({0x01, 0x11}, {}), false},
        {"header cut short, tables 0 defined", JpegTablesThenScan({0x00, 0x10}, {}), true},
        {"selector out of range: the decoder's", JpegTablesThenScan({}, {0x44, 0, 0x3F, 0}), true},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(CheckJpegTables(c.file, error), c.passes) << c.name;
        EXPECT_EQ(error, c.passes ? "" : "JPEG scan without its Huffman table") << c.name;
    }
}

// Headers the decoder cannot hold are refused before it reads (and allocates) for them.
TEST(DecodeImage, RefusesHeadersTheFileOrTheDecoderCannotHold) {
    Image image;
    std::string error;
    EXPECT_FALSE(DecodeImage(TgaClaimingMoreThanItsFile(), image, error));
    EXPECT_EQ(error, "tga: pixel data cut short");
    EXPECT_FALSE(DecodeImage(PngChunkLongerThanItsFile(), image, error));
    EXPECT_EQ(error, "damaged PNG chunk");
    EXPECT_FALSE(DecodeImage(PngChunkHeaderAtTheEnd(), image, error));
    EXPECT_EQ(error, "damaged PNG chunk");
    EXPECT_FALSE(DecodeImage(PngEmptyDataChunkCutShort(), image, error));
    EXPECT_EQ(error, "damaged PNG chunk");
    EXPECT_FALSE(DecodeImage(JpegHuffmanSegmentPastTheEnd(), image, error));
    EXPECT_EQ(error, "damaged JPEG Huffman table");
    EXPECT_FALSE(DecodeImage(JpgWithOversizedTable(), image, error));
    EXPECT_EQ(error, "damaged JPEG Huffman table");
    // The decoder skips fill bytes before the start of the image too (a fuzzing finding).
    Bytes filled = JpgWithOversizedTable();
    filled.insert(filled.begin(), {0xFF, 0xFF});
    EXPECT_FALSE(DecodeImage(filled, image, error));
    EXPECT_EQ(error, "damaged JPEG Huffman table");
}

// ImageMagick's PNGs of flat pictures at a few bits a pixel (a flat RGB picture it writes as a
// palette of one bit): over a thousand pixels a byte, as deflate packs their short rows.
TEST(DecodeImage, FlatPngsOfFewBitsAPixelDecode) {
    const struct {
        const char* file;
        int width, height;
        uint32_t argb;
    } cases[] = {
        {"png_grey_1bit.png", 2048, 2048, 0xffffffff},
        {"png_grey_2bit.png", 2048, 1024, 0xff555555},
        {"png_palette_2bit.png", 1024, 512, 0xff3366cc},
        {"png_flat_rgb.png", 1024, 1024, 0xff3366cc},
        {"png_interlaced.png", 1536, 1024, 0xffcc3366},
    };
    for (const auto& c : cases) {
        Image image;
        std::string error;
        ASSERT_TRUE(DecodeImage(image_fixtures::File(c.file), image, error)) << c.file << ": " << error;
        EXPECT_EQ(image.width, c.width) << c.file;
        EXPECT_EQ(image.height, c.height) << c.file;
        EXPECT_EQ(ArgbAt(image, 0, 0), c.argb) << c.file;
        EXPECT_EQ(ArgbAt(image, c.width - 1, c.height - 1), c.argb) << c.file;
    }
}

// A PNG's header is bounded by the raw rows it states (by bit depth, colour type and
// interlacing) against what deflate can make of the file: the 222-byte flat picture (1024
// wide) with its header changed claims a little under that, which the decoder then finds
// short, or a little over, which is refused before the decoder allocates for it.
TEST(DecodeImage, APngHeaderIsBoundedByTheRawRowsItStates) {
    const struct {
        const char* name;
        uint8_t depth, colourType, interlace;
        uint32_t height;
        bool refused;
    } cases[] = {
        {"1-bit palette, 1750 rows of 129 bytes", 1, 3, 0, 1750, false},
        {"1-bit palette, 1800 rows", 1, 3, 0, 1800, true},
        {"8-bit palette, 220 rows of 1025 bytes", 8, 3, 0, 220, false},
        {"8-bit palette, 226 rows", 8, 3, 0, 226, true},
        {"16-bit RGBA, 27 rows of 8193 bytes", 16, 6, 0, 27, false},
        {"16-bit RGBA, 29 rows", 16, 6, 0, 29, true},
        {"1-bit palette interlaced, 1700 rows", 1, 3, 1, 1700, false},
        {"1-bit palette interlaced, 1800 rows", 1, 3, 1, 1800, true},
    };
    const Bytes flat = image_fixtures::File("png_flat_rgb.png");
    ASSERT_EQ(flat.size(), 222u);
    for (const auto& c : cases) {
        Bytes png = flat;
        for (int k = 0; k < 4; ++k) png[20 + k] = static_cast<uint8_t>(c.height >> (24 - 8 * k));
        png[24] = c.depth;
        png[25] = c.colourType;
        png[28] = c.interlace;
        Image image;
        std::string error;
        DecodeImage(png, image, error);
        EXPECT_EQ(error == "image size larger than its file can hold", c.refused) << c.name << ": " << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DecodeBad,
    testing::Values(
        BadCase{"empty", [] { return Bytes{}; }},
        BadCase{"text", [] { return Bytes{'h', 'e', 'l', 'l', 'o'}; }},
        BadCase{"png_cut", [] { return Cut(image_fixtures::Png(image_fixtures::Solid(8, 8, ~0u)), 40); }},
        BadCase{"jpg_huffman_table_over_256_codes", JpgWithOversizedTable},
        BadCase{"bmp_rle8_without_its_palette", BmpRle8WithoutItsPalette},
        BadCase{"dds_magic_only", [] { return Bytes{'D', 'D', 'S', ' '}; }},
        BadCase{"dds_header_cut", [] { return Cut(image_fixtures::DdsArgb32(), 100); }},
        BadCase{"dds_pixels_cut", [] { return Cut(image_fixtures::DdsArgb32(), 128 + 15); }},
        BadCase{"dxt1_block_cut", [] { return Cut(Dds(kDxt1, ColourBlock(1, 2)), 128 + 7); }},
        BadCase{"dds_huge", [] {
                    Bytes b = image_fixtures::DdsHeader(1 << 20, 1 << 20, 0x41, 0, 32, 0xff0000,
                                                        0xff00, 0xff, 0xff000000);
                    return b;
                }},
        BadCase{"dds_cube", [] {
                    Bytes b = image_fixtures::DdsArgb32();
                    b[112] = 0x00;
                    b[113] = 0x02;  // cube map flag
                    return b;
                }},
        BadCase{"dds_unknown_fourcc", [] { return Dds(0x31495441, Bytes(64, 0)); }},
        BadCase{"tga_claims_more_than_its_file", TgaClaimingMoreThanItsFile},
        BadCase{"png_chunk_longer_than_its_file", PngChunkLongerThanItsFile},
        BadCase{"png_chunk_header_at_the_end", PngChunkHeaderAtTheEnd},
        BadCase{"png_empty_data_chunk_cut_short", PngEmptyDataChunkCutShort},
        BadCase{"jpeg_huffman_segment_past_the_end", JpegHuffmanSegmentPastTheEnd},
        BadCase{"jpeg_huffman_table_too_long", JpegHuffmanTableTooLong},
        BadCase{"jpeg_scan_without_its_table", JpegScanWithoutItsTable}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(EncodeImage, LosslessTypesRoundTripThroughTheDecoder) {
    const Image quad = image_fixtures::Quad2x2();
    for (ImageFileType type : {ImageFileType::Png, ImageFileType::Bmp, ImageFileType::Tga}) {
        Image back;
        std::string error;
        ASSERT_TRUE(DecodeImage(EncodeImage(quad, type), back, error)) << error;
        EXPECT_EQ(back.width, 2);
        EXPECT_EQ(back.bgra, quad.bgra);
    }
    EXPECT_TRUE(EncodeImage(Image{}, ImageFileType::Png).empty());
}

}  // namespace
