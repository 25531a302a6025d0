// Turning wide text into glyph quads with a bitmap font: on one line, or wrapped into lines
// within a width and aligned left, right or centred. Pure: no device is touched.
#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/math/bounding_box.h"
#include "graphics/math/color.h"

class cFontResource;

// The 0x142 vertex: position, packed ARGB colour, one coordinate pair.
struct TextVertex {
    float x, y, z;
    uint32_t diffuse;
    float u, v;
};
static_assert(sizeof(TextVertex) == 24);

// Layout flags: horizontal alignment in bits 0-1, vertical in bits 2-3, vertex alpha.
enum : uint32_t {
    kTextAlignRight = 0x1,
    kTextAlignCentre = 0x2,
    kTextAlignTop = 0x4,
    kTextAlignMiddle = 0xC,
    kTextVertexAlpha = 0x10,
};
// Layout mode: one line, no wrapping.
constexpr unsigned kTextSingleLine = 0x40;

// A laid-out text, kept by the caller who draws it every frame.
struct TextLayout {
    const cFontResource* font = nullptr;
    // The caller's storage: room for 4 vertices per character of the text.
    TextVertex* vertices = nullptr;
    BoundingBox bounds;
    // 4 per drawn character, added to what the caller set (normally 0).
    int vertexCount = 0;
    // The scaled line height (wrapped mode).
    float lineHeight = 0.0f;
    uint32_t flags = 0;
};

// The font and the size of its texture's image (both above 0).
struct FontFace {
    const cFontResource* font = nullptr;
    int width = 1, height = 1;
};

// Lays `text` out into `out` with mode kTextSingleLine or wrapped within `limit` pixels;
// wrapping reads out.flags for the alignment of each line.
void LayoutText(const FontFace& face, float limit, TextLayout& out, const Color& colour,
                std::u16string_view text, unsigned mode);
