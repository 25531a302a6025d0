// TGAs of each type the format has (tga_header.h), uncompressed or run-length, drawn the right
// way round whatever corner their rows start from. Channels of five bits are widened to eight
// by repeating their bits. A pixel (or map entry) of 16 or 32 bits carries alpha only when the
// header gives its pixels attribute bits, and a picture whose alpha is zero everywhere is
// opaque: many writers leave those bits unset. An index the colour map lacks (below its first
// entry or past its end) is opaque black. The pixel data must hold every pixel the header
// states (the pixel size times their count, or run-length packets that give them all) before
// anything is allocated for them; the packets may run on from one row to the next.
#pragma once

#include <span>
#include <string>

#include "graphics/image/image.h"

bool ReadTga(std::span<const uint8_t> bytes, Image& out, std::string& error);
