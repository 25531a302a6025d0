/*
 * Turns a TrueType face into one texture atlas plus the metrics needed to set text with it. Each
 * glyph is drawn into a cell of full line height, the cells are packed into a texture of fixed
 * width, and each is then copied to its place with its rectangle recorded under its character
 * code. As the cells share one height and baseline, text can be set by aligning their tops, with
 * no vertical offset per glyph.
 */
#include "tools/font_atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

// The packer first: the rasteriser then uses it instead of its own fallback.
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace font_atlas {

namespace {

// Reserved to the right of and below each cell and left transparent, so filtered sampling does not
// pick up a neighbour's ink.
constexpr int kPadding = 1;
constexpr int kAtlasWidth = 512;
constexpr int kLargestSide = 2048;

// One glyph drawn into its own cell, a line high and as wide as its ink.
struct Cell {
    char16_t code;
    int width = 0;
    std::vector<unsigned char> coverage;  // width x line height
    // Gaps before and after the ink, in pixels; left + width + right equals the glyph's advance.
    // Either can be negative when ink overhangs.
    float left = 0.0f, right = 0.0f;
};

struct Metrics {
    float scale;
    // The baseline is counted in rows down from the top of the line.
    int baseline, lineHeight;
};

Metrics MetricsOf(const stbtt_fontinfo& info, float pixelHeight) {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    // Both parts are rounded up separately, so a line can be taller than asked. With ascent 1850,
    // descent -550 and a height of 24, the scale is 0.01; 18.5 becomes 19, 5.5 becomes 6, and the
    // line is 25 rows.
    const int baseline = static_cast<int>(std::ceil(static_cast<float>(ascent) * scale));
    const int below = static_cast<int>(std::ceil(static_cast<float>(-descent) * scale));
    return Metrics{scale, baseline, baseline + below};
}

Cell DrawCell(const stbtt_fontinfo& info, const Metrics& m, char16_t code) {
    Cell cell;
    cell.code = code;
    int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointHMetrics(&info, code, &advance, &bearing);
    // The box is relative to the baseline with y pointing down, so ink above the baseline has a
    // negative y0.
    stbtt_GetCodepointBitmapBox(&info, code, m.scale, m.scale, &x0, &y0, &x1, &y1);
    // Ink outside the line box is cut off rather than made taller than the line.
    y0 = std::max(y0, -m.baseline);
    y1 = std::min(y1, m.lineHeight - m.baseline);
    cell.width = std::max(0, x1 - x0);
    cell.left = static_cast<float>(x0);
    // With an advance of 12 and ink from x0 = 1 to x1 = 10, left is 1, width 9 and right 2. A
    // glyph without ink has width 0 and keeps its full advance.
    cell.right = static_cast<float>(advance) * m.scale - static_cast<float>(x1 > x0 ? x1 : x0);
    cell.coverage.assign(static_cast<size_t>(cell.width) * m.lineHeight, 0);
    if (cell.width > 0 && y1 > y0) {
        // Ink that starts 15 rows above a baseline of 19 begins at row 4 of the cell.
        unsigned char* row = cell.coverage.data() + static_cast<size_t>(m.baseline + y0) * cell.width;
        stbtt_MakeCodepointBitmapSubpixel(&info, row, cell.width, y1 - y0, cell.width, m.scale,
                                          m.scale, 0.0f, 0.0f, code);
    }
    return cell;
}

// Packs the cells into the narrowest power-of-two height that holds them all.
bool Pack(std::vector<Cell>& cells, int lineHeight, std::vector<stbrp_rect>& rects, int& height) {
    // Heights double from 64 to 2048. Each try starts with new rectangles and a new packer, as a
    // failed try leaves some already placed. A cell wider than the atlas fails at every height.
    for (height = 64; height <= kLargestSide; height *= 2) {
        rects.assign(cells.size(), stbrp_rect{});
        for (size_t i = 0; i < cells.size(); ++i) {
            // Rasterise uses the id to find the cell that belongs to a placed rectangle.
            rects[i].id = static_cast<int>(i);
            rects[i].w = cells[i].width + kPadding;
            rects[i].h = lineHeight + kPadding;
        }
        // One node per pixel of width lets the packer place rectangles without rounding their
        // widths up.
        std::vector<stbrp_node> nodes(kAtlasWidth);
        stbrp_context context;
        stbrp_init_target(&context, kAtlasWidth, height, nodes.data(), static_cast<int>(nodes.size()));
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return true;
    }
    return false;
}

void Blit(const Cell& cell, int lineHeight, int x, int y, Ink ink, Image& image) {
    for (int row = 0; row < lineHeight; ++row) {
        for (int column = 0; column < cell.width; ++column) {
            uint8_t* pixel = image.Pixel(x + column, y + row);
            // The ink colour is written even where coverage is 0, so filtering at a glyph's edge
            // blends alpha without darkening the colour.
            pixel[0] = ink.b;
            pixel[1] = ink.g;
            pixel[2] = ink.r;
            pixel[3] = cell.coverage[static_cast<size_t>(row) * cell.width + column];
        }
    }
}

}  // namespace

std::vector<unsigned char> ReadFace(const std::string& fileName) {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/" + fileName, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which Rasterise refuses.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<char16_t> SampleCodes() {
    std::vector<char16_t> codes;
    // Codes 127 to 159 are control characters and are left out; the two ranges and the list below
    // make 95 + 96 + 8 = 199 codes.
    for (char16_t c = 32; c <= 126; ++c) codes.push_back(c);
    for (char16_t c = 160; c <= 255; ++c) codes.push_back(c);
    for (const char16_t c : {u'\u2013', u'\u2014', u'\u2018', u'\u2019', u'\u201C', u'\u201D',
                             u'\u2026', u'\u2022'}) {
        codes.push_back(c);
    }
    return codes;
}

bool Rasterise(const std::vector<unsigned char>& face, float pixelHeight,
               const std::vector<char16_t>& codes, Atlas& out, std::string& error, Ink ink) {
    stbtt_fontinfo info;
    if (face.empty() || !stbtt_InitFont(&info, face.data(), stbtt_GetFontOffsetForIndex(face.data(), 0))) {
        error = "not a TrueType face";
        return false;
    }
    const Metrics metrics = MetricsOf(info, pixelHeight);
    std::vector<Cell> cells;
    int spaceAdvance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, ' ', &spaceAdvance, &bearing);
    for (const char16_t code : codes) {
        // The space is stored only as a width. Glyph index 0 means the face lacks the character,
        // which is skipped rather than drawn as a "missing" box.
        if (code != ' ' && stbtt_FindGlyphIndex(&info, code) != 0) {
            cells.push_back(DrawCell(info, metrics, code));
        }
    }
    std::vector<stbrp_rect> rects;
    int height = 0;
    if (!Pack(cells, metrics.lineHeight, rects, height)) {
        error = "the glyphs do not fit one atlas";
        return false;
    }
    // Reset only once packing has succeeded, so a failure leaves the caller's atlas untouched.
    out = Atlas{};
    out.image.width = kAtlasWidth;
    out.image.height = height;
    out.image.bgra.assign(static_cast<size_t>(kAtlasWidth) * height * 4, 0);
    out.font.spaceWidth = static_cast<int>(std::lround(static_cast<float>(spaceAdvance) * metrics.scale));
    out.font.glyphs.assign(256, Glyph{});
    for (const stbrp_rect& rect : rects) {
        const Cell& cell = cells[static_cast<size_t>(rect.id)];
        Blit(cell, metrics.lineHeight, rect.x, rect.y, ink, out.image);
        // Codes past 255 extend the table: the bullet, 8226, makes it 8227 entries long, with
        // default glyphs in the gaps.
        if (cell.code >= out.font.glyphs.size()) out.font.glyphs.resize(cell.code + 1u);
        // The right and bottom edges are exclusive and leave out the padding.
        out.font.glyphs[cell.code] = Glyph{rect.x, rect.y, rect.x + cell.width,
                                           rect.y + metrics.lineHeight, cell.left, cell.right};
    }
    out.font.lineHeight = metrics.lineHeight;
    return true;
}

}  // namespace font_atlas
