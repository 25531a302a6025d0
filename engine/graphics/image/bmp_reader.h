// Uncompressed BMPs and BMPs with bit-field masks, of every header the format has had: palette
// pictures of 1, 4 or 8 bits a pixel (indices past the palette are black), and 16, 24 or 32
// bits a pixel through their colour masks, each channel widened to eight bits by repeating
// its bits. Rows are stored from the bottom up, or from the top down when the height is
// negative, each padded to four bytes (the last row's padding may be missing). A 16- or 32-bit
// picture whose alpha bits are all zero is opaque: many writers leave those bits unset. The
// pixel data must hold every row the header states, so a short file never makes a large
// allocation.
#pragma once

#include <span>
#include <string>

#include "graphics/image/image.h"

// The run-length BMPs are bmp_rle_reader's.
bool ReadBmp(std::span<const uint8_t> bytes, Image& out, std::string& error);
