// BMPs compressed with RLE8 or RLE4 (bmp_reader reads the others): palette pictures stored from
// the bottom row up as runs of one index, literal runs, and escapes that end a row, end the
// picture or skip ahead. What the runs never paint (skipped, or after an early end) is
// transparent black; a run past its row's end loses the pixels beyond it (writers pad their
// rows that way); indices past the palette are black. Every count and offset is checked
// against the bytes left, and a picture may claim at most 256 pixels a byte of its file (a run
// paints 255 for two), so a short file never makes a large allocation.
#pragma once

#include <span>
#include <string>

#include "graphics/image/image.h"

// True for a BMP whose header says RLE8 or RLE4, whether or not the rest is sound.
bool IsRleBmp(std::span<const uint8_t> bytes);
bool ReadRleBmp(std::span<const uint8_t> bytes, Image& out, std::string& error);
