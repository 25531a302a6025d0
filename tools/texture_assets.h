// Pictures of the sample game drawn in code from recipe parameters or taken from the colour
// emoji font, and the files that hold them: png, jpg, bmp and tga through the engine's image
// writer, uncompressed dds and aimg (a colour image and a grey mask) put together here.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/image/image.h"

class cXmlNode;

namespace texture_assets {

// One recipe element's attributes.
using Recipe = std::map<std::string, std::string>;

// The picture a recipe describes (kind gradient, radial, shape, atlas, tiles, clear or
// emoji); empty with `error` set for an unknown kind, a bad size or an emoji the font cannot
// give. Kind clear is transparency, a ground for layers.
// Kind emoji: the font's picture of the codepoint "code" (hex, one codepoint), its height
// "size" pixels (default: as large as fits) times "scale" (default 1), centred on "at"
// ("x y" from the top left, default the middle), mirrored left to right when "mirror" is
// "true"; over transparency, or over the picture of the kind "ground" drawn from the same
// recipe.
Image Draw(const Recipe& recipe, std::string& error);
Image DrawEmoji(const Recipe& recipe, std::string& error);  // Draw's kind emoji

// The picture of a recipe element: its attributes drawn as a recipe, then each <layer> child
// over it in order. A layer is a recipe of any kind drawn into its own rectangle ("x", "y"
// from the top left, default 0; "w", "h", default the element's) at the opacity "alpha"
// (default 1).
Image DrawElement(const cXmlNode& element, std::string& error);

// Where a picture goes in a texture, in texture pixels (fractions allowed).
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

// Draws `premultiplied` (B, G, R, A with the colour premultiplied, as the emoji font gives
// it) scaled into `box` over `target`, whose alpha is straight, at `opacity`.
void DrawOver(Image& target, const Image& premultiplied, Box box, bool mirror, float opacity);

// The file bytes for `format` (png, jpg, bmp, tga, dds); empty for an unknown format.
std::vector<uint8_t> Encode(const Image& image, const std::string& format);
std::vector<uint8_t> EncodeDds(const Image& image);
std::vector<uint8_t> EncodeAimg(const std::vector<uint8_t>& colour,
                                const std::vector<uint8_t>& mask);

}  // namespace texture_assets
