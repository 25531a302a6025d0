// The headers of a BMP, shared by its readers: the file header, one of the info headers (the
// 12-byte core header with 16-bit sizes and three-byte palette entries, or one of 40 bytes or
// more with 32-bit sizes and four-byte entries, the later ones holding the bit-field masks),
// then the masks (after a 40-byte header), the palette and the pixel data at the file header's
// offset. Every field is checked against the bytes the file holds before it is used.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

constexpr size_t kBmpFileHeader = 14;
constexpr uint32_t kBmpRgb = 0, kBmpRle8 = 1, kBmpRle4 = 2, kBmpBitFields = 3;

struct BmpHeader {
    uint32_t compression = kBmpRgb;
    int bits = 0;
    int width = 0, height = 0;  // the height without the sign that tells the row order
    bool topDown = false;
    // B, G, R, A; the entries the file does not give are opaque black.
    std::array<std::array<uint8_t, 4>, 256> palette{};
    // Red, green, blue and alpha bits of a pixel of 16, 24 or 32 bits; an alpha mask of 0 is
    // an opaque picture.
    std::array<uint32_t, 4> masks{};
    std::span<const uint8_t> pixels;  // from the data offset to the file's end
};

// Starts with "BM", whether or not the rest is sound.
bool IsBmp(std::span<const uint8_t> bytes);
// The info header's compression field: kBmpRgb for the core header (which has none) or a
// file too short to hold the field.
uint32_t BmpCompression(std::span<const uint8_t> bytes);
// False with the reason when a header field is out of range or the file cannot hold what the
// headers say lies before the pixel data.
bool ReadBmpHeader(std::span<const uint8_t> bytes, BmpHeader& header, std::string& error);
