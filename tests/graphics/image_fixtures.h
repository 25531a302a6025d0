// Small image files with known pixels for the texture tests: written with stb_image_write, or
// put together byte by byte (DDS, aimg) so that no writer of ours shares a reader's mistakes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/image/image.h"

namespace image_fixtures {

using Bytes = std::vector<uint8_t>;

// A picture of `width` x `height` where every pixel is `bgra` (B, G, R, A packed little-end
// first: 0xAARRGGBB).
Image Solid(int width, int height, uint32_t argb);
// 2x2: red, green / blue, half-transparent white.
Image Quad2x2();
uint32_t ArgbAt(const Image& image, int x, int y);

Bytes Png(const Image& image);
Bytes Bmp(const Image& image);
Bytes Tga(const Image& image);
Bytes Jpg(const Image& image);

// A DDS header for a width x height level 0 with the given pixel-format fields.
Bytes DdsHeader(int width, int height, uint32_t pixelFlags, uint32_t fourCc, uint32_t bits,
                uint32_t r, uint32_t g, uint32_t b, uint32_t a);
void AppendU32(Bytes& out, uint32_t value);
void AppendU16(Bytes& out, uint16_t value);
// The 2x2 quad as uncompressed 32-bit A8R8G8B8 DDS.
Bytes DdsArgb32();
// An aimg file from its two images.
Bytes Aimg(const Bytes& colour, const Bytes& mask);
// A run-length BMP (RLE8 for 8 bits, RLE4 for 4) of the given size and palette (0xRRGGBB
// each) with `runs` as its pixel data.
Bytes RleBmp(int bits, int width, int height, const std::vector<uint32_t>& palette,
             const Bytes& runs);
// A file of tests/data/graphics (ImageMagick's pictures), empty when missing.
Bytes File(const std::string& name);

}  // namespace image_fixtures
