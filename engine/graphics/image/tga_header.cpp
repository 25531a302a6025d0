/*
 * Turns the fixed 18 bytes at the front of a TGA into checked fields, and divides what follows
 * into colour map and pixel data without decoding either. IsTga is a cheap test on the first three
 * bytes; ReadTgaHeader does the real validation and leaves the variable-length part to ReadMap. On
 * failure the header may be partly filled, so its fields count only after a true return.
 */
#include "graphics/image/tga_header.h"

#include "graphics/image/image.h"
#include "graphics/image/image_bytes.h"

using image_bytes::Fail;
using image_bytes::U16;

namespace {

constexpr size_t kHeader = 18;
constexpr uint8_t kRunLength = 8;  // added to the type of an uncompressed picture
constexpr uint8_t kInterleaved = 0xc0, kRightToLeft = 0x10, kTopDown = 0x20, kAttributes = 0x0f;
// Indices are at most 16 bits: a map cannot hold entries past this many.
constexpr uint64_t kIndices = 0x10000;

bool KindOf(uint8_t type, TgaKind& kind) {
    // Clearing the run-length bit folds types 9, 10 and 11 onto 1, 2 and 3. Types 0 and 8 both
    // reach the default, which leaves `kind` unset.
    switch (type & ~kRunLength) {
        case 1:
            kind = TgaKind::Mapped;
            return true;
        case 2:
            kind = TgaKind::TrueColour;
            return true;
        case 3:
            kind = TgaKind::Grey;
            return true;
        default:
            return false;
    }
}

bool PixelSizeFits(TgaKind kind, int bits) {
    switch (kind) {
        case TgaKind::Mapped:
            return bits == 8 || bits == 16;
        case TgaKind::Grey:
            return bits == 8 || bits == 16;
        case TgaKind::TrueColour:
            return bits == 15 || bits == 16 || bits == 24 || bits == 32;
    }
    return false;
}

bool MapEntrySizeFits(int bits) {
    return bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

// The colour map after the ID field: a colour-mapped picture's entries, or what a truecolour
// one skips. A map type of 0 has no map, whatever its fields say.
bool ReadMap(std::span<const uint8_t> bytes, TgaHeader& header, std::string& error) {
    const size_t mapAt = kHeader + bytes[0];
    const bool hasMap = bytes[1] == 1;
    // Entry bits round up to whole bytes: 256 entries of 15 bits take 256 * 2 = 512 bytes.
    const uint64_t mapBytes = hasMap ? uint64_t{header.mapLength} * ((header.mapBits + 7) / 8) : 0;
    // The order matters: the ID length can put mapAt past the end, and the unsigned subtraction
    // would then wrap.
    if (mapAt > bytes.size() || mapBytes > bytes.size() - mapAt) {
        return Fail(error, hasMap ? "tga: colour map cut short" : "tga: pixel data cut short");
    }
    if (header.kind == TgaKind::Mapped) header.map = bytes.subspan(mapAt, size_t(mapBytes));
    // Runs to the end of the file and may be empty; its length is not compared with width and
    // height here.
    header.pixels = bytes.subspan(mapAt + size_t(mapBytes));
    return true;
}

}  // namespace

bool IsTga(std::span<const uint8_t> bytes) {
    TgaKind kind;
    // The format has no signature at its start, so this matches loosely; PNG and JPEG fail on
    // their second byte, 0x50 and 0xD8.
    return bytes.size() >= 3 && bytes[1] <= 1 && KindOf(bytes[2], kind);
}

bool ReadTgaHeader(std::span<const uint8_t> bytes, TgaHeader& header, std::string& error) {
    header = TgaHeader{};
    // Covers each fixed-offset read below, the last being byte 17.
    if (bytes.size() < kHeader) return Fail(error, "tga: header cut short");
    if (!KindOf(bytes[2], header.kind)) return Fail(error, "tga: unknown image type");
    header.runLength = (bytes[2] & kRunLength) != 0;
    if (header.kind == TgaKind::Mapped && bytes[1] != 1) {
        return Fail(error, "tga: colour-mapped picture without a colour map");
    }
    header.width = U16(bytes, 12);
    header.height = U16(bytes, 14);
    if (header.width == 0 || header.height == 0 || header.width > kMaxImageSide ||
        header.height > kMaxImageSide) {
        return Fail(error, "image size out of range");
    }
    header.bits = bytes[16];
    if (!PixelSizeFits(header.kind, header.bits)) return Fail(error, "tga: unsupported pixel size");
    const uint8_t descriptor = bytes[17];
    if (descriptor & kInterleaved) return Fail(error, "tga: interleaved rows not supported");
    header.alpha = (descriptor & kAttributes) != 0;
    header.rightToLeft = (descriptor & kRightToLeft) != 0;
    header.topDown = (descriptor & kTopDown) != 0;
    header.mapFirst = U16(bytes, 3);
    header.mapLength = U16(bytes, 5);
    header.mapBits = bytes[7];
    if (header.kind == TgaKind::Mapped && !MapEntrySizeFits(header.mapBits)) {
        return Fail(error, "tga: unsupported colour map entry size");
    }
    if (!ReadMap(bytes, header, error)) return false;
    if (header.kind == TgaKind::Mapped && uint64_t{header.mapFirst} + header.mapLength > kIndices) {
        return Fail(error, "tga: colour map past the last index");
    }
    return true;
}
