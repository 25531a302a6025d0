// Flexible vertex-format codes. The numeric values are part of the model file format, so they
// keep the classic values; `VertexLayout` turns a code into the byte offset of every element.
#pragma once

#include <cstdint>

namespace platform {

enum : uint32_t {
    kFvfXyz = 0x002,
    kFvfXyzRhw = 0x004,
    kFvfPositionMask = 0x00e,  // XYZ, XYZRHW and the blend-weight variants
    kFvfNormal = 0x010,
    kFvfPSize = 0x020,
    kFvfDiffuse = 0x040,
    kFvfSpecular = 0x080,
    kFvfTexCountMask = 0xf00,
    kFvfTexCountShift = 8,
    kFvfTex1 = 0x100,
};

constexpr int kMaxTexCoordSets = 8;

// Size code of texture set `set` (bits 16 + 2 * set): 0 = 2 floats, 1 = 3, 2 = 4, 3 = 1.
constexpr uint32_t FvfTexCoordSize3(int set) {
    return 1u << (16 + 2 * set);
}
constexpr uint32_t FvfTexCoordSize4(int set) {
    return 2u << (16 + 2 * set);
}
constexpr uint32_t FvfTexCoordSize1(int set) {
    return 3u << (16 + 2 * set);
}

// Where each element of a vertex lies; -1 for an element the format lacks.
struct VertexLayout {
    int position = -1;
    int positionFloats = 0;  // 3 for XYZ, 4 for XYZRHW, 3 + weights for blended positions
    int normal = -1;
    int pointSize = -1;
    int diffuse = -1;
    int specular = -1;
    int texCount = 0;
    int texCoord[kMaxTexCoordSets] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int texCoordFloats[kMaxTexCoordSets] = {};
    int stride = 0;
};

VertexLayout MakeVertexLayout(uint32_t fvf);

// Bytes per vertex of a format, every flag counted.
inline uint32_t VertexSize(uint32_t fvf) {
    return static_cast<uint32_t>(MakeVertexLayout(fvf).stride);
}

}  // namespace platform
