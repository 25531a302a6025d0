// Bitmap fonts of the sample game, rasterised from TrueType faces: every glyph of a code set
// drawn at one pixel height into cells a line high, packed into one atlas whose alpha is the
// coverage and whose colour is the font's ink: white for text that takes its colour from the
// draw, or a dark ink for text on light grounds (the draw's colour then only fades it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/image/image.h"
#include "graphics/text/font_resource.h"

namespace font_atlas {

struct Atlas {
    FontDescription font;  // glyph rectangles in atlas pixels; the texture name is the caller's
    Image image;
};

// The bytes of a face of the DejaVu fonts' folder (empty when it cannot be read).
std::vector<unsigned char> ReadFace(const std::string& fileName);

// The codes every sample font holds: Latin-1 (32..126, 160..255) and the typographic
// punctuation of the game's texts (dashes, quotes, ellipsis, bullet).
std::vector<char16_t> SampleCodes();

// The colour of a font's glyphs.
struct Ink {
    uint8_t r = 255, g = 255, b = 255;
};

// False with `error` set when the face cannot be read or the glyphs do not fit 2048x2048.
// Codes the face has no glyph for are left out.
bool Rasterise(const std::vector<unsigned char>& face, float pixelHeight,
               const std::vector<char16_t>& codes, Atlas& out, std::string& error,
               Ink ink = {});

}  // namespace font_atlas
