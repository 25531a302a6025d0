// The header of a TGA, shared by its reader: 18 bytes, then the ID field, the colour map and the
// pixel data. A colour-mapped picture (types 1 and 9) has pixels of 8 or 16 bits that index the
// map, whose entries are 8 (grey), 15, 16, 24 or 32 bits; a truecolour one (2 and 10) pixels of
// 15, 16, 24 or 32 bits and may carry a map, which nothing indexes; a greyscale one (3 and 11)
// pixels of 8 bits, or 16 with an alpha byte. Types 9 to 11 are run-length compressed. The
// image descriptor gives the pixels' attribute (alpha) bits and their order: left to right unless
// bit 4 is set, bottom row first unless bit 5 is. Every field is checked against the bytes the
// file holds before it is used.
#pragma once

#include <cstdint>
#include <span>
#include <string>

enum class TgaKind { Mapped, TrueColour, Grey };

struct TgaHeader {
    TgaKind kind = TgaKind::TrueColour;
    bool runLength = false;
    int width = 0, height = 0;
    int bits = 0;        // a stored pixel's, or a map index's
    bool alpha = false;  // whether pixels (or map entries) of 16 or 32 bits carry alpha
    bool rightToLeft = false, topDown = false;
    uint32_t mapFirst = 0;            // the index of the map's first entry
    uint32_t mapLength = 0;           // entries in the map
    int mapBits = 0;                  // a map entry's
    std::span<const uint8_t> map;     // mapLength entries of a colour-mapped picture
    std::span<const uint8_t> pixels;  // from the end of the map to the file's end
};

// Whether the bytes claim to be a TGA: a colour-map type of 0 or 1 and one of the six image
// types, whether or not the rest is sound (a TGA has no signature).
bool IsTga(std::span<const uint8_t> bytes);
// False with the reason when a header field is out of range or the file cannot hold the ID
// field and the colour map.
bool ReadTgaHeader(std::span<const uint8_t> bytes, TgaHeader& header, std::string& error);
