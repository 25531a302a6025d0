/*
 * Writes one line of text over an already drawn picture. Draw has the label's distinct characters
 * rasterised into one atlas, then walks the text twice: first to add up the width that centring
 * needs, then to blend each glyph at a moving pen. The picture is changed in place, and a failure
 * returns before the first pixel is touched.
 */
#include "tools/texture_label.h"

#include <algorithm>
#include <cstdlib>

#include "core/strings.h"
#include "tools/font_atlas.h"

namespace texture_label {

namespace {

// Only an absent key gets the fallback; a key with an empty value returns that empty string.
std::string Find(const texture_assets::Recipe& recipe, const std::string& key,
                 const std::string& fallback) {
    const auto found = recipe.find(key);
    return found == recipe.end() ? fallback : found->second;
}

// The glyph's coverage laid over the picture in the label's colour (straight alpha, as the
// other kinds draw).
void Blend(const Image& atlas, const Glyph& glyph, int x, int y, uint32_t argb, Image& image) {
    const float red = float((argb >> 16) & 0xff), green = float((argb >> 8) & 0xff);
    const float blue = float(argb & 0xff), alpha = float(argb >> 24) / 255.0f;
    for (int row = glyph.y1; row < glyph.y2; ++row) {
        for (int column = glyph.x1; column < glyph.x2; ++column) {
            const int px = x + column - glyph.x1, py = y + row - glyph.y1;
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            const float cover = float(atlas.Pixel(column, row)[3]) / 255.0f * alpha;
            uint8_t* p = image.Pixel(px, py);
            const float below = float(p[3]) / 255.0f;
            const float out = cover + below * (1.0f - cover);
            // Where both ink and picture are fully transparent, out is 0 and mix would divide by
            // it.
            if (out <= 0.0f) continue;
            // Each colour is weighed by its share of the result: cover 0.5 over a transparent
            // pixel gives out 0.5, so the ink keeps its full value instead of darkening.
            const auto mix = [&](uint8_t under, float over) {
                return uint8_t(std::clamp((over * cover + under * below * (1.0f - cover)) / out,
                                          0.0f, 255.0f));
            };
            p[0] = mix(p[0], blue);
            p[1] = mix(p[1], green);
            p[2] = mix(p[2], red);
            p[3] = uint8_t(out * 255.0f + 0.5f);
        }
    }
}

}  // namespace

bool Draw(const texture_assets::Recipe& recipe, Image& image, std::string& error) {
    const std::string label = Find(recipe, "label", "");
    if (label.empty()) return true;
    const WString text = Utf8ToWide(label);
    const float px = float(std::atof(Find(recipe, "label_px", "0").c_str()));
    const float height = px > 0.0f ? px : float(image.height) / 3.0f;
    std::vector<char16_t> codes(text.begin(), text.end());
    // Sorting comes first because unique drops only neighbouring repeats: "noon" leaves n and o.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    font_atlas::Atlas atlas;
    const std::string face = Find(recipe, "label_face", "DejaVuSans-Bold.ttf");
    if (!font_atlas::Rasterise(font_atlas::ReadFace(face), height, codes, atlas, error)) {
        error = "label face " + face + ": " + error;
        return false;
    }
    const auto glyphOf = [&](char16_t code) {
        // A code past the glyph table yields an empty Glyph, which the drawing loop steps over
        // like a space.
        return code < atlas.font.glyphs.size() ? atlas.font.glyphs[code] : Glyph{};
    };
    float width = 0.0f;
    for (const char16_t code : text) {
        const Glyph g = glyphOf(code);
        width +=
            code == u' ' ? float(atlas.font.spaceWidth) : g.left + float(g.x2 - g.x1) + g.right;
    }
    if (width <= 0.0f) {
        error = "label \"" + label + "\" has no glyph in " + face;
        return false;
    }
    const uint32_t colour =
        uint32_t(std::strtoul(Find(recipe, "label_colour", "FFFFFFFF").c_str(), nullptr, 16));
    const float middle = float(std::atof(Find(recipe, "label_y", "0.5").c_str()));
    // With a picture 64 high, label_y 0.5 and a line height of 20, the top lies at 32 - 10 = 22.
    const int top = int(middle * float(image.height) - float(atlas.font.lineHeight) / 2.0f);
    float pen = (float(image.width) - width) / 2.0f;
    for (const char16_t code : text) {
        const Glyph g = glyphOf(code);
        if (code == u' ' || g == Glyph{}) {
            pen += float(atlas.font.spaceWidth);
            continue;
        }
        pen += g.left;
        // The pen stays fractional and is rounded only here, so rounding errors do not add up
        // along the line.
        Blend(atlas.image, g, int(pen + 0.5f), top, colour, image);
        pen += float(g.x2 - g.x1) + g.right;
    }
    return true;
}

}  // namespace texture_label
