// Words written into a drawn picture: a recipe with a "label" (UTF-8) gets that line of text
// over whatever its kind drew, rasterised from one of the sample fonts' DejaVu faces. Optional:
// "label_px" (pixel height, a third of the picture's by default), "label_colour" (AARRGGBB,
// white by default), "label_face" (a file of the DejaVu folder, DejaVuSans-Bold.ttf by default)
// and "label_y" (where the line's middle lies, 0 top to 1 bottom, 0.5 by default). The line is
// centred across the picture; what does not fit is cut off at its edges.
#pragma once

#include <string>

#include "graphics/image/image.h"
#include "tools/texture_assets.h"

namespace texture_label {

// Nothing to do without "label"; false with `error` set when the face cannot be read or the
// text has no glyph in it.
bool Draw(const texture_assets::Recipe& recipe, Image& image, std::string& error);

}  // namespace texture_label
