/*
 * Computes a vertex layout in one pass over the format code. Elements lie in a fixed order
 * (position, normal, point size, diffuse, specular, texture sets), and each one present moves the
 * running offset on, so the order of the steps is the layout itself. Code 0x142 puts position at
 * 0, diffuse at 12 and two texture floats at 16, with a stride of 24.
 */
#include "platform/vertex_format.h"

namespace platform {
namespace {

// Floats of the position element for each value of the position bits (XYZ, XYZRHW, XYZB1..5).
int PositionFloats(uint32_t fvf) {
    switch (fvf & kFvfPositionMask) {
        case 0x002:
            return 3;
        case 0x004:
            return 4;
        case 0x006:
            return 4;
        case 0x008:
            return 5;
        case 0x00a:
            return 6;
        case 0x00c:
            return 7;
        case 0x00e:
            return 8;
        default:
            return 0;
    }
}

int TexCoordFloats(uint32_t fvf, int set) {
    // Indexed by the set's two-bit size code, so zero bits mean two floats.
    static const int kFloats[4] = {2, 3, 4, 1};
    return kFloats[(fvf >> (16 + 2 * set)) & 3];
}

}  // namespace

VertexLayout MakeVertexLayout(uint32_t fvf) {
    VertexLayout layout;
    int offset = 0;
    layout.positionFloats = PositionFloats(fvf);
    if (layout.positionFloats > 0) {
        layout.position = 0;
        offset += 4 * layout.positionFloats;
    }
    if (fvf & kFvfNormal) {
        layout.normal = offset;
        offset += 12;
    }
    if (fvf & kFvfPSize) {
        layout.pointSize = offset;
        offset += 4;
    }
    if (fvf & kFvfDiffuse) {
        layout.diffuse = offset;
        offset += 4;
    }
    if (fvf & kFvfSpecular) {
        layout.specular = offset;
        offset += 4;
    }
    layout.texCount = static_cast<int>((fvf & kFvfTexCountMask) >> kFvfTexCountShift);
    // The count field can hold 15, but the layout's arrays have room for 8.
    if (layout.texCount > kMaxTexCoordSets) layout.texCount = kMaxTexCoordSets;
    for (int set = 0; set < layout.texCount; ++set) {
        layout.texCoord[set] = offset;
        layout.texCoordFloats[set] = TexCoordFloats(fvf, set);
        offset += 4 * layout.texCoordFloats[set];
    }
    layout.stride = offset;
    return layout;
}

}  // namespace platform
