// TGAs put together byte by byte: each type and pixel size with its colours, each corner the
// rows may start from, and files cut short or with a header that lies, each refused with its
// reason before anything is allocated for the pixels the header claims.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/image/image.h"
#include "image_fixtures.h"

namespace {

using image_fixtures::ArgbAt;
using image_fixtures::Bytes;

// kRunLength is added to one of the other three: 2 + 8 = 10 is run-length truecolour.
constexpr uint8_t kMapped = 1, kTrueColour = 2, kGrey = 3, kRunLength = 8;
// Flags of the descriptor byte. With neither set, rows start at the bottom left; the byte's low
// bits hold the number of attribute bits, as in the cases that pass 1 or 8.
constexpr uint8_t kRightToLeft = 0x10, kTopDown = 0x20;

// The defaults describe a plain 24-bit 2x2 picture without a map, so `Tga({}, kQuad24)` is a
// complete file and a case names only what differs. Designated initialisers must follow the order
// of the fields here, which is not their order in the file.
struct TgaHeader {
    uint8_t type = kTrueColour;
    uint8_t bits = 24;
    uint8_t descriptor = 0;
    uint8_t mapType = 0;
    uint16_t mapFirst = 0, mapLength = 0;
    uint8_t mapBits = 0;
    uint16_t width = 2, height = 2;
    uint8_t idLength = 0;
};

// The 18 header bytes, an ID field of `idLength` bytes, then `body` (the map and the pixels).
Bytes Tga(const TgaHeader& h, const Bytes& body) {
    // This order fixes the offsets that the patched headers rely on: ID length 0, map type 1,
    // picture type 2, first map entry 3, map length 5, map entry bits 7, origin 8, width 12,
    // height 14, pixel bits 16, descriptor 17. The fields of two bytes are those from 3, 5, 8, 10,
    // 12 and 14.
    Bytes out = {h.idLength, h.mapType, h.type};
    image_fixtures::AppendU16(out, h.mapFirst);
    image_fixtures::AppendU16(out, h.mapLength);
    out.push_back(h.mapBits);
    for (int i = 0; i < 2; ++i) image_fixtures::AppendU16(out, 0);  // origin x, y
    image_fixtures::AppendU16(out, h.width);
    image_fixtures::AppendU16(out, h.height);
    out.push_back(h.bits);
    out.push_back(h.descriptor);
    out.insert(out.end(), h.idLength, 'i');
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The constants below call this during static initialisation, which runs in order of definition,
// so the single colours have to stand above the pictures joined from them.
Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// B, G, R.
const Bytes kRed = {0, 0, 0xff}, kGreen = {0, 0xff, 0}, kBlue = {0xff, 0, 0},
            kWhite = {0xff, 0xff, 0xff};
// 24-bit pixels of the 2x2 picture red, green / blue, white, its bottom row first.
const Bytes kQuad24 = Joined({kBlue, kWhite, kRed, kGreen});
// A map of red, green, blue (24 bits an entry).
const Bytes kMap24 = Joined({kRed, kGreen, kBlue});

// Each file is 2x2 and stored from the bottom row, so the first two stored pixels are argb[2] and
// argb[3], and the last two argb[0] and argb[1]. kQuad24 stores blue, white, red, green and is
// expected as red, green, blue, white.
struct ColourCase {
    const char* name;
    Bytes file;
    uint32_t argb[4];  // (0,0), (1,0), (0,1), (1,1): the top row first
};

// A failed ASSERT returns only from this helper, so the caller goes on with the remaining cases;
// that is why the messages carry the case's name.
void ExpectColours(const ColourCase& c) {
    Image image;
    std::string error;
    ASSERT_TRUE(DecodeImage(c.file, image, error)) << c.name << ": " << error;
    ASSERT_EQ(image.width, 2) << c.name;
    ASSERT_EQ(image.height, 2) << c.name;
    const int at[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ArgbAt(image, at[i][0], at[i][1]), c.argb[i])
            << c.name << " pixel " << i << " got " << std::hex << ArgbAt(image, at[i][0], at[i][1]);
    }
}

// Alpha counts only if the descriptor declares attribute bits and at least one pixel has a nonzero
// one. With alphas 80 00 ff 40 the white pixel stays fully transparent, but when all four are zero
// the picture is made opaque. Pixels of 16 bits are little-endian with five bits a colour: 10 c2
// is 0xc210, alpha 1 and 16 of 31 in each colour, which widens to 0x84.
TEST(TgaReader, EachTypeAndPixelSizeGivesItsColours) {
    // A map index has the first entry's number subtracted: in the map from entry 2, index 4 is the
    // third entry, blue, while 1 and 5 fall outside and give opaque black. In a run-length packet
    // the top bit marks a run and the low seven bits hold the count less one, so 0x81 repeats one
    // pixel twice, 0x01 is followed by two separate pixels, and 0x87 asks for eight where four are
    // left, the excess being dropped.
    const ColourCase cases[] = {
        {"truecolour, 24 bits", Tga({}, kQuad24), {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff}},
        {"truecolour after an ID field",
         Tga({.idLength = 5}, kQuad24),
         {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff}},
        {"truecolour carrying a colour map, which it skips",
         Tga({.mapType = 1, .mapFirst = 0, .mapLength = 3, .mapBits = 24},
             Joined({kMap24, kQuad24})),
         {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff}},
        {"truecolour, 32 bits with eight attribute bits",
         Tga({.bits = 32, .descriptor = 8},
             {0xff, 0, 0, 0x80, 0xff, 0xff, 0xff, 0, 0, 0, 0xff, 0xff, 0, 0xff, 0, 0x40}),
         {0xffff0000, 0x4000ff00, 0x800000ff, 0x00ffffff}},
        {"truecolour, 32 bits without attribute bits: opaque",
         Tga({.bits = 32, .descriptor = 0},
             {0xff, 0, 0, 0x80, 0xff, 0xff, 0xff, 0, 0, 0, 0xff, 0xff, 0, 0xff, 0, 0x40}),
         {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff}},
        {"truecolour, 32 bits whose alpha is zero everywhere: opaque",
         Tga({.bits = 32, .descriptor = 8},
             {0xff, 0, 0, 0, 0xff, 0xff, 0xff, 0, 0, 0, 0xff, 0, 0, 0xff, 0, 0}),
         {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff}},
        // Blue with alpha, grey 16 of 31 with alpha; red with alpha, green without.
        {"truecolour, 16 bits with an attribute bit",
         Tga({.bits = 16, .descriptor = 1}, {0x1f, 0x80, 0x10, 0xc2, 0x00, 0xfc, 0xe0, 0x03}),
         {0xffff0000, 0x0000ff00, 0xff0000ff, 0xff848484}},
        {"truecolour, 16 bits without attribute bits: opaque",
         Tga({.bits = 16, .descriptor = 0}, {0x1f, 0x80, 0x10, 0xc2, 0x00, 0xfc, 0xe0, 0x03}),
         {0xffff0000, 0xff00ff00, 0xff0000ff, 0xff848484}},
        {"truecolour, 15 bits: the top bit is no alpha",
         Tga({.bits = 15, .descriptor = 1}, {0x1f, 0x80, 0x10, 0xc2, 0x00, 0xfc, 0xe0, 0x03}),
         {0xffff0000, 0xff00ff00, 0xff0000ff, 0xff848484}},
        {"greyscale, 8 bits",
         Tga({.type = kGrey, .bits = 8}, {0x00, 0x80, 0xff, 0x40}),
         {0xffffffff, 0xff404040, 0xff000000, 0xff808080}},
        {"greyscale, 16 bits with alpha",
         Tga({.type = kGrey, .bits = 16, .descriptor = 8},
             {0x00, 0xff, 0x80, 0x40, 0xff, 0x00, 0x40, 0xff}),
         {0x00ffffff, 0xff404040, 0xff000000, 0x40808080}},
        // Entries 2 to 4; index 1 lies below the map and 5 past its end.
        {"colour-mapped from entry 2: indices it lacks are black",
         Tga({.type = kMapped,
              .bits = 8,
              .mapType = 1,
              .mapFirst = 2,
              .mapLength = 3,
              .mapBits = 24},
             Joined({kMap24, {4, 1, 2, 5}})),
         {0xffff0000, 0xff000000, 0xff0000ff, 0xff000000}},
        {"colour-mapped from entry 0: an index past its end is black",
         Tga({.type = kMapped, .bits = 8, .mapType = 1, .mapLength = 2, .mapBits = 24},
             Joined({kRed, kGreen, {1, 2, 0, 255}})),
         {0xffff0000, 0xff000000, 0xff00ff00, 0xff000000}},
        {"colour-mapped, 16-bit indices into 32-bit entries",
         Tga({.type = kMapped,
              .bits = 16,
              .descriptor = 8,
              .mapType = 1,
              .mapFirst = 0x100,
              .mapLength = 2,
              .mapBits = 32},
             {0, 0, 0xff, 0x80, 0xff, 0, 0, 0xff, 0x01, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00}),
         {0x80ff0000, 0xff000000, 0xff0000ff, 0x80ff0000}},
        {"colour-mapped, 16-bit entries with an attribute bit",
         Tga({.type = kMapped,
              .bits = 8,
              .descriptor = 1,
              .mapType = 1,
              .mapLength = 2,
              .mapBits = 16},
             {0x00, 0xfc, 0xe0, 0x03, 1, 0, 0, 1}),
         {0xffff0000, 0x0000ff00, 0x0000ff00, 0xffff0000}},
        {"colour-mapped, grey entries",
         Tga({.type = kMapped, .bits = 8, .mapType = 1, .mapLength = 2, .mapBits = 8},
             {0x20, 0xc0, 1, 0, 0, 1}),
         {0xff202020, 0xffc0c0c0, 0xffc0c0c0, 0xff202020}},
        // Packets: a run of two blues, then red and green as they are.
        {"run-length truecolour",
         Tga({.type = kTrueColour + kRunLength}, Joined({{0x81}, kBlue, {0x01}, kRed, kGreen})),
         {0xffff0000, 0xff00ff00, 0xff0000ff, 0xff0000ff}},
        {"run-length: a run running on into the next row",
         Tga({.type = kTrueColour + kRunLength},
             Joined({{0x00}, kBlue, {0x81}, kRed, {0x00}, kGreen})),
         {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffff0000}},
        {"run-length: a last run longer than the pixels left",
         Tga({.type = kTrueColour + kRunLength}, Joined({{0x87}, kBlue})),
         {0xff0000ff, 0xff0000ff, 0xff0000ff, 0xff0000ff}},
        {"run-length greyscale",
         Tga({.type = kGrey + kRunLength, .bits = 8}, {0x81, 0x10, 0x01, 0x20, 0x30}),
         {0xff202020, 0xff303030, 0xff101010, 0xff101010}},
        {"run-length colour-mapped",
         Tga({.type = kMapped + kRunLength, .bits = 8, .mapType = 1, .mapLength = 3, .mapBits = 24},
             Joined({kMap24, {0x81, 2, 0x01, 0, 1}})),
         {0xffff0000, 0xff00ff00, 0xff0000ff, 0xff0000ff}},
    };
    for (const ColourCase& c : cases) ExpectColours(c);
}

// A 3x2 picture whose six stored pixels are blue 1 to 6, in each corner the rows may start from.
TEST(TgaReader, ReadsEachCornerItsRowsStartFrom) {
    // 0x05 opens a packet of six separate pixels, so the run-length form crosses from the first
    // row of three into the second.
    Bytes stored, packet = {0x05};
    for (uint8_t i = 1; i <= 6; ++i) stored.insert(stored.end(), {i, 0, 0});
    packet.insert(packet.end(), stored.begin(), stored.end());
    // For the bottom right corner the stored 1 2 3 fill the bottom row from the right, giving 3 2
    // 1 when read from the left, and 4 5 6 do the same above: 6 5 4, then 3 2 1. The width of
    // three makes a mirrored row differ from a flipped picture.
    const struct {
        const char* name;
        uint8_t descriptor;
        uint8_t blue[6];  // the picture's pixels, top row first, each from the left
    } cases[] = {
        {"bottom left", 0, {4, 5, 6, 1, 2, 3}},
        {"bottom right (mirrored)", kRightToLeft, {6, 5, 4, 3, 2, 1}},
        {"top left (flipped)", kTopDown, {1, 2, 3, 4, 5, 6}},
        {"top right", kTopDown | kRightToLeft, {3, 2, 1, 6, 5, 4}},
    };
    for (const auto& c : cases) {
        for (const bool runLength : {false, true}) {
            // The sum is an int, and braces don't allow narrowing it to the byte field without the
            // cast.
            const TgaHeader header{.type = uint8_t(kTrueColour + (runLength ? kRunLength : 0)),
                                   .descriptor = c.descriptor,
                                   .width = 3};
            Image image;
            std::string error;
            ASSERT_TRUE(DecodeImage(Tga(header, runLength ? packet : stored), image, error))
                << c.name << ": " << error;
            ASSERT_EQ(image.width, 3);
            ASSERT_EQ(image.height, 2);
            for (int i = 0; i < 6; ++i) {
                // The six expected values run along the rows: i = 4 is column 1 of row 1.
                EXPECT_EQ(ArgbAt(image, i % 3, i / 3), 0xff000000u | c.blue[i])
                    << c.name << (runLength ? ", run-length" : "") << " pixel " << i;
            }
        }
    }
}

// Of the files below, the header's size and where the map ends.
struct SoundFile {
    const char* name;
    Bytes file;
    // An offset from the start of the file: 18 header bytes plus three entries of 3 bytes make 27,
    // and without a map it is just 18. None of these files has an ID field, which would shift it.
    size_t mapEnd;
};

// Two rules hold for this list. Each file ends with the last byte its pixels need, so that
// removing even one byte must make it fail; and the order is fixed, because the test of lying
// headers picks files by index.
std::vector<SoundFile> SoundFiles() {
    const TgaHeader mapped{.type = kMapped, .bits = 8, .mapType = 1, .mapLength = 3, .mapBits = 24};
    TgaHeader mappedRuns = mapped;
    mappedRuns.type = kMapped + kRunLength;
    return {
        {"colour-mapped", Tga(mapped, Joined({kMap24, {0, 1, 2, 0}})), 18 + 9},
        {"truecolour", Tga({}, kQuad24), 18},
        {"truecolour, 32 bits", Tga({.bits = 32, .descriptor = 8}, Bytes(16, 0x7f)), 18},
        {"greyscale", Tga({.type = kGrey, .bits = 8}, {1, 2, 3, 4}), 18},
        {"run-length colour-mapped", Tga(mappedRuns, Joined({kMap24, {0x81, 2, 0x01, 0, 1}})),
         18 + 9},
        {"run-length truecolour",
         Tga({.type = kTrueColour + kRunLength}, Joined({{0x81}, kBlue, {0x01}, kRed, kGreen})),
         18},
        {"run-length greyscale",
         Tga({.type = kGrey + kRunLength, .bits = 8}, {0x81, 1, 0x01, 2, 3}), 18},
    };
}

void ExpectRefused(const std::string& name, const Bytes& file, const std::string& reason) {
    // Starts as a 1x1 picture, so finding it empty at the end shows that a refused decode clears
    // what the caller passed in.
    Image image = image_fixtures::Solid(1, 1, 0);
    std::string error;
    EXPECT_FALSE(DecodeImage(file, image, error)) << name;
    // An empty reason asks only for some message, whatever its wording.
    if (reason.empty()) {
        EXPECT_FALSE(error.empty()) << name;
    } else {
        EXPECT_EQ(error, reason) << name;
    }
    EXPECT_TRUE(image.Empty()) << name;
}

TEST(TgaReader, EveryCutOfEachTypeIsRefusedWithItsReason) {
    for (const SoundFile& sound : SoundFiles()) {
        Image whole;
        std::string error;
        // The whole file has to decode first; otherwise a refusal further down could have another
        // cause than the cut.
        ASSERT_TRUE(DecodeImage(sound.file, whole, error)) << sound.name << ": " << error;
        // For the plain colour-mapped file of 31 bytes, cuts to 3 to 17 bytes blame the header, 18
        // to 26 the map, and 27 to 30 the pixels. Where mapEnd is 18 the map's reason is never
        // chosen.
        for (size_t keep = 0; keep < sound.file.size(); ++keep) {
            // Under three bytes nothing says it is a TGA.
            const char* reason = keep < 3              ? ""
                                 : keep < 18           ? "tga: header cut short"
                                 : keep < sound.mapEnd ? "tga: colour map cut short"
                                                       : "tga: pixel data cut short";
            ExpectRefused(std::string(sound.name) + " cut to " + std::to_string(keep),
                          Bytes(sound.file.begin(), sound.file.begin() + std::ptrdiff_t(keep)),
                          reason);
        }
    }
}

// Works on a copy, so one sound file can serve many cases and calls can be nested to patch two
// places. `at` throws if an offset lies past the end instead of writing there.
Bytes Patched(Bytes bytes, size_t at, std::initializer_list<uint8_t> values) {
    for (const uint8_t value : values) bytes.at(at++) = value;
    return bytes;
}

TEST(TgaReader, HeadersThatLieAreRefusedWithTheirReason) {
    // The indices below follow the order of SoundFiles; inserting an entry there other than at the
    // end shifts them. Number 2, the 32-bit truecolour file, isn't used here.
    const std::vector<SoundFile> sound = SoundFiles();
    const Bytes& mapped = sound[0].file;
    const Bytes& truecolour = sound[1].file;
    const Bytes& grey = sound[3].file;
    const Bytes& mappedRuns = sound[4].file;
    const Bytes& truecolourRuns = sound[5].file;
    const Bytes& greyRuns = sound[6].file;
    // Two-byte fields are patched low byte first: 00 20 at offset 12 is a width of 8192. That
    // width passes the range check and fails for want of pixels, whereas 0 and 65535 fail the
    // range check itself. Declaring 32 bits asks for 16 bytes where 12 are stored. A map length of
    // 0x10ff at 3 bytes an entry needs 13053 bytes, far beyond the file. A first entry of 65535
    // with three entries runs to 65537, more than a 16-bit index can reach.
    const struct {
        const char* name;
        Bytes file;
        const char* error;
    } cases[] = {
        {"truecolour 8192 wide", Patched(truecolour, 12, {0x00, 0x20}),
         "tga: pixel data cut short"},
        {"truecolour 24-bit data declared 32-bit", Patched(truecolour, 16, {32}),
         "tga: pixel data cut short"},
        {"truecolour 65535 high", Patched(truecolour, 14, {0xff, 0xff}), "image size out of range"},
        {"truecolour 0 wide", Patched(truecolour, 12, {0, 0}), "image size out of range"},
        {"truecolour of 8 bits", Patched(truecolour, 16, {8}), "tga: unsupported pixel size"},
        {"truecolour with an ID field past the end", Patched(truecolour, 0, {0xff}),
         "tga: pixel data cut short"},
        {"truecolour with a map past the end",
         Patched(Patched(truecolour, 1, {1}), 5, {0xff, 0x10, 24}), "tga: colour map cut short"},
        {"interleaved rows", Patched(truecolour, 17, {0x40}),
         "tga: interleaved rows not supported"},
        {"run-length truecolour 8192 wide", Patched(truecolourRuns, 12, {0x00, 0x20}),
         "tga: pixel data cut short"},
        {"run-length truecolour 24-bit data declared 32-bit", Patched(truecolourRuns, 16, {32}),
         "tga: pixel data cut short"},
        {"greyscale 8-bit data declared 16-bit", Patched(grey, 16, {16}),
         "tga: pixel data cut short"},
        {"greyscale of 24 bits", Patched(grey, 16, {24}), "tga: unsupported pixel size"},
        {"run-length greyscale 8192 x 8192", Patched(greyRuns, 12, {0x00, 0x20, 0x00, 0x20}),
         "tga: pixel data cut short"},
        {"colour-mapped 8-bit indices declared 16-bit", Patched(mapped, 16, {16}),
         "tga: pixel data cut short"},
        {"colour-mapped 8192 x 8192", Patched(mapped, 12, {0x00, 0x20, 0x00, 0x20}),
         "tga: pixel data cut short"},
        {"colour-mapped with a map longer than the file", Patched(mapped, 5, {0x00, 0x10}),
         "tga: colour map cut short"},
        {"colour-mapped with an ID field past the end", Patched(mapped, 0, {0xff}),
         "tga: colour map cut short"},
        {"colour-mapped with a map past the last index", Patched(mapped, 3, {0xff, 0xff}),
         "tga: colour map past the last index"},
        {"colour-mapped without a map", Patched(mapped, 1, {0}),
         "tga: colour-mapped picture without a colour map"},
        {"colour-mapped with 12-bit entries", Patched(mapped, 7, {12}),
         "tga: unsupported colour map entry size"},
        {"run-length colour-mapped 8192 wide", Patched(mappedRuns, 12, {0x00, 0x20}),
         "tga: pixel data cut short"},
    };
    for (const auto& c : cases) ExpectRefused(c.name, c.file, c.error);
}

// The data builder writes the sample game's TGAs with the engine's encoder (run-length, 32 bits,
// from the bottom row): runs longer than a packet holds, stretches of changing pixels and alpha
// all decode to the picture that was written.
TEST(TgaReader, TheDataBuildersFilesDecodeToThePictureWritten) {
    // The untouched top row is one run of 300 equal pixels. A packet holds at most 128, so it
    // takes at least three, such as 128 + 128 + 44.
    Image picture = image_fixtures::Solid(300, 3, 0x80204060);
    // Every third pixel of the middle row differs from the two after it, so short runs alternate
    // with single pixels. Blue wraps past 255, while alpha falls from 255 only to 107 at x = 297,
    // so it stays in range and above zero.
    for (int x = 0; x < 300; x += 3) {
        uint8_t* p = picture.Pixel(x, 1);
        p[0] = uint8_t(x);
        p[3] = uint8_t(255 - x / 2);
    }
    // Twenty neighbouring pixels with different greens, between two uniform stretches of 140: the
    // encoder has to go from runs to separate pixels and back within one row.
    for (int x = 140; x < 160; ++x) picture.Pixel(x, 2)[1] = uint8_t(x);
    Image back;
    std::string error;
    // DecodeImage gets only the bytes, not the type they were encoded as, so this also checks that
    // the encoder's output is recognised as a TGA.
    ASSERT_TRUE(DecodeImage(EncodeImage(picture, ImageFileType::Tga), back, error)) << error;
    ASSERT_EQ(back.width, 300);
    ASSERT_EQ(back.height, 3);
    // Compares all the pixel bytes, alpha included, so a wrong row order or a run one pixel too
    // long fails here.
    EXPECT_EQ(back.bgra, picture.bgra);
}

}  // namespace
