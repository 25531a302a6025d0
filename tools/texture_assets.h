// Pictures of the sample game drawn in code from recipe parameters, and the files that hold
// them: png, jpg, bmp and tga through the engine's image writer, uncompressed dds and aimg
// (a colour image and a grey mask) put together here.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/image/image.h"

namespace texture_assets {

// One recipe element's attributes.
using Recipe = std::map<std::string, std::string>;

// The picture a recipe describes (kind gradient, radial, shape, atlas or tiles, and any
// "label" written over it, see texture_label.h); empty with `error` set for an unknown kind, a
// bad size or a label that cannot be drawn.
Image Draw(const Recipe& recipe, std::string& error);

// The file bytes for `format` (png, jpg, bmp, tga, dds); empty for an unknown format.
std::vector<uint8_t> Encode(const Image& image, const std::string& format);
std::vector<uint8_t> EncodeDds(const Image& image);
std::vector<uint8_t> EncodeAimg(const std::vector<uint8_t>& colour,
                                const std::vector<uint8_t>& mask);

}  // namespace texture_assets
