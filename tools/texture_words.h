// The textures' words kind: one line of a DejaVu face drawn into a texture while the sample
// game's data is built, so that a control's word is part of its picture and hides behind what
// covers it, as the picture does.
#pragma once

#include <string>

#include "tools/texture_assets.h"

namespace texture_assets {

// Kind words: the UTF-8 "text" in the face "face" (a DejaVu file name, default
// DejaVuSans.ttf) "px" pixels high (default 18), of the colour "ink" (RRGGBB, default white),
// centred in "w" x "h" over transparency; a line wider than the texture is drawn smaller until
// it fits. Empty with `error` set when the face cannot be read.
Image DrawWords(const Recipe& recipe, std::string& error);

}  // namespace texture_assets
