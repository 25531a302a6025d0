// The sample game's model shapes: quads, triangles, sprite-sheet quads, morphing strips and
// two-bone skinned strips, centred on the origin with y up, as the model recipes describe them.
#pragma once

#include <string>
#include <vector>

#include "graphics/model/model_records.h"

namespace model_shapes {

struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// w x h, two triangles wound clockwise as seen, one material naming `texture`.
ModelData Quad(float w, float h, const std::string& texture, UvRect uv = {});

// An isosceles triangle w wide and h high, its centroid on the origin, pointing up (or down),
// wound clockwise as seen; the texture spans its bounding box.
ModelData Triangle(float w, float h, bool pointsDown, const std::string& texture);

// A quad showing one frame of a sheet of `frames` frames in `columns` columns.
ModelData Sheet(float w, float h, const std::string& texture, uint32_t frames, uint32_t columns,
                const std::map<std::string, AnimationRange>& ranges);

struct MorphKey {
    float time = 0;
    float edge = 1;  // where the right edge lies, as a fraction of the width from the left
};

// A strip of cols x rows cells with one position channel: at each key the columns are spread
// from the left edge to `edge` of the width.
ModelData MorphStrip(float w, float h, int cols, int rows, const std::string& texture,
                     const std::vector<MorphKey>& keys,
                     const std::map<std::string, AnimationRange>& ranges);

// A strip of two bones, the right half's frame a child of the left half's, with one set named
// `set` that sways the strip by `turn` degrees and bends the right half by `bend` more.
ModelData SkinnedStrip(float w, float h, const std::string& texture, const std::string& set,
                       float turn, float bend);

}  // namespace model_shapes
