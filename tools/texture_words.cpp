/*
 * Draws one centred line of text into a new transparent picture with FreeType. DrawWords opens the
 * face, lowers the pixel size while LineWidth finds the line too wide, then renders each character
 * and blends its coverage in. The face's current size is shared state: LineWidth, the vertical
 * metrics and the rendering all read it, so it must be settled before the line is placed.
 */
#include "tools/texture_words.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/strings.h"

namespace texture_assets {
namespace {

constexpr const char* kFaceFolder = "/usr/share/fonts/truetype/dejavu/";
// The room the line leaves at the texture's sides.
constexpr int kMargin = 2;

// An empty value counts as absent and gets the fallback too.
std::string Attribute(const Recipe& recipe, const std::string& key, const std::string& fallback) {
    const auto found = recipe.find(key);
    return found == recipe.end() || found->second.empty() ? fallback : found->second;
}

struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};

// The line's width in pixels at the face's current size.
int LineWidth(FT_Face face, const WString& text) {
    long width = 0;
    for (const char16_t c : text) {
        // Advances are in 26.6 fixed point, so the shift by 6 gives whole pixels: 1216 becomes 19.
        // A character that fails to load adds nothing, just as the drawing loop skips it.
        if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x >> 6;
    }
    return static_cast<int>(width);
}

void Blend(Image& image, int x, int y, float coverage, uint32_t ink) {
    // Returning at zero coverage also keeps out above 0 for the division below.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || coverage <= 0.0f) return;
    uint8_t* p = image.Pixel(x, y);
    const float alpha = p[3] / 255.0f;
    const float out = coverage + alpha * (1 - coverage);
    const uint8_t colour[3] = {uint8_t(ink), uint8_t(ink >> 8), uint8_t(ink >> 16)};  // B, G, R
    for (int k = 0; k < 3; ++k) {
        p[k] = uint8_t((colour[k] * coverage + p[k] * alpha * (1 - coverage)) / out + 0.5f);
    }
    p[3] = uint8_t(out * 255.0f + 0.5f);
}

}  // namespace

Image DrawWords(const Recipe& recipe, std::string& error) {
    const int width = std::atoi(Attribute(recipe, "w", "0").c_str());
    const int height = std::atoi(Attribute(recipe, "h", "0").c_str());
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        error = "bad size";
        return {};
    }
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        error = "FreeType cannot start";
        return {};
    }
    const std::unique_ptr<FT_LibraryRec_, LibraryCloser> library(rawLibrary);
    const std::string path = kFaceFolder + Attribute(recipe, "face", "DejaVuSans.ttf");
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &rawFace) != 0) {
        error = "the face " + path + " cannot be read";
        return {};
    }
    // Declared after the library so that it is destroyed first: FT_Done_FreeType frees the
    // library's faces too, and closing one afterwards would touch freed memory.
    const std::unique_ptr<FT_FaceRec_, FaceCloser> face(rawFace);
    const WString text = Utf8ToWide(Attribute(recipe, "text", ""));
    int px = std::clamp(std::atoi(Attribute(recipe, "px", "18").c_str()), 4, height);
    FT_Set_Pixel_Sizes(face.get(), 0, FT_UInt(px));
    // A width of 64 leaves 60 for the line. At 4 pixels the shrinking stops even if the line is
    // still wider, and Blend drops what falls outside.
    while (px > 4 && LineWidth(face.get(), text) > width - 2 * kMargin) {
        FT_Set_Pixel_Sizes(face.get(), 0, FT_UInt(--px));
    }
    const uint32_t ink = uint32_t(std::strtoul(Attribute(recipe, "ink", "FFFFFF").c_str(), nullptr, 16));
    Image image;
    image.width = width;
    image.height = height;
    image.bgra.assign(size_t(width) * height * 4, 0);
    const int ascender = int(face->size->metrics.ascender >> 6);
    // FreeType gives the descender as negative below the baseline, hence the minus. With height
    // 32, ascender 17 and descender 5, the baseline lies at 5 + 17 = 22.
    const int descender = int(-face->size->metrics.descender >> 6);
    const int baseline = (height - ascender - descender) / 2 + ascender;
    int pen = (width - LineWidth(face.get(), text)) / 2;
    for (const char16_t c : text) {
        if (FT_Load_Char(face.get(), c, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        // Only 8-bit coverage is drawn; a character without a bitmap, such as a space, still moves
        // the pen.
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.buffer) {
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                for (unsigned column = 0; column < bitmap.width; ++column) {
                    const uint8_t value = bitmap.buffer[row * unsigned(std::abs(bitmap.pitch)) + column];
                    // bitmap_top counts upwards from the baseline while rows grow downwards, so it
                    // is subtracted.
                    Blend(image, pen + glyph->bitmap_left + int(column),
                          baseline - glyph->bitmap_top + int(row), value / 255.0f, ink);
                }
            }
        }
        pen += int(glyph->advance.x >> 6);
    }
    return image;
}

}  // namespace texture_assets
