// The textures' emoji kind and their layers: pictures of the colour emoji font scaled into a
// texture, alone or over a drawn ground, and recipes drawn over one another.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/xml/xml_document.h"
#include "tools/emoji_font.h"
#include "tools/texture_assets.h"

namespace texture_assets {
namespace {

std::string Attribute(const Recipe& recipe, const std::string& key) {
    const auto found = recipe.find(key);
    return found == recipe.end() ? std::string() : found->second;
}

float Number(const Recipe& recipe, const std::string& key, float fallback) {
    const std::string text = Attribute(recipe, key);
    return text.empty() ? fallback : std::strtof(text.c_str(), nullptr);
}

// One codepoint in hex; false for anything else (a sequence of several needs a shaper).
bool ParseCode(const std::string& text, uint32_t& code) {
    if (text.empty() || text.size() > 6) return false;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    code = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
    return code > 0 && code <= 0x10FFFF;
}

struct Premultiplied {
    float b = 0, g = 0, r = 0, a = 0;
};

// The source at a point in its pixels, bilinear, transparent outside it.
Premultiplied Sample(const Image& image, float x, float y) {
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    Premultiplied sum;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int sx = x0 + dx, sy = y0 + dy;
            if (sx < 0 || sy < 0 || sx >= image.width || sy >= image.height) continue;
            const float weight = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
            const uint8_t* p = image.Pixel(sx, sy);
            sum.b += p[0] * weight;
            sum.g += p[1] * weight;
            sum.r += p[2] * weight;
            sum.a += p[3] * weight;
        }
    }
    return sum;
}

// A straight picture made premultiplied, so that it scales and blends as the font's do.
Image Premultiply(const Image& straight) {
    Image out = straight;
    for (size_t i = 0; i + 3 < out.bgra.size(); i += 4) {
        const float a = out.bgra[i + 3] / 255.0f;
        for (int k = 0; k < 3; ++k) {
            out.bgra[i + k] = static_cast<uint8_t>(std::lround(out.bgra[i + k] * a));
        }
    }
    return out;
}

// The largest picture of the source's shape that fits the texture, scaled and centred as the
// recipe says.
Box PictureBox(const Recipe& recipe, const Image& picture, int width, int height) {
    const float aspect = static_cast<float>(picture.width) / picture.height;
    const float fit = std::min(static_cast<float>(height), width / aspect);
    const float h = Number(recipe, "size", fit) * Number(recipe, "scale", 1);
    float x = width / 2.0f, y = height / 2.0f;
    std::istringstream(Attribute(recipe, "at")) >> x >> y;
    return {x - h * aspect / 2, y - h / 2, h * aspect, h};
}

}  // namespace

void DrawOver(Image& target, const Image& premultiplied, Box box, bool mirror, float opacity) {
    // A recipe's numbers may be anything: nothing is drawn for a box or an opacity that is no
    // finite positive size, and the box is cut to the texture before it becomes pixels.
    const bool finite = std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.w) &&
                        std::isfinite(box.h);
    if (premultiplied.Empty() || !finite || !(box.w > 0) || !(box.h > 0) || !(opacity > 0)) {
        return;
    }
    opacity = std::min(opacity, 1.0f);
    const float perX = premultiplied.width / box.w, perY = premultiplied.height / box.h;
    // Enough samples per target pixel that a picture shrunk several times keeps every line.
    const int samples =
        static_cast<int>(std::clamp(std::ceil(std::max(perX, perY) * 2), 2.0f, 8.0f));
    const auto column = [&](float x) {
        return static_cast<int>(std::clamp(x, 0.0f, float(target.width)));
    };
    const auto row = [&](float y) {
        return static_cast<int>(std::clamp(y, 0.0f, float(target.height)));
    };
    const int left = column(std::floor(box.x)), right = column(std::ceil(box.x + box.w));
    const int top = row(std::floor(box.y)), bottom = row(std::ceil(box.y + box.h));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            Premultiplied sum;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    float u = (x + (i + 0.5f) / samples - box.x) * perX;
                    const float v = (y + (j + 0.5f) / samples - box.y) * perY;
                    if (mirror) u = premultiplied.width - u;
                    const Premultiplied s = Sample(premultiplied, u, v);
                    sum = {sum.b + s.b, sum.g + s.g, sum.r + s.r, sum.a + s.a};
                }
            }
            const float scale = opacity / (samples * samples * 255.0f);
            const float src[4] = {sum.b * scale, sum.g * scale, sum.r * scale, sum.a * scale};
            if (src[3] <= 0) continue;
            uint8_t* p = target.Pixel(x, y);
            const float dstA = p[3] / 255.0f;
            const float outA = src[3] + dstA * (1 - src[3]);
            for (int k = 0; k < 3; ++k) {
                const float colour = src[k] + p[k] / 255.0f * dstA * (1 - src[3]);
                p[k] =
                    static_cast<uint8_t>(std::lround(std::clamp(colour / outA, 0.0f, 1.0f) * 255));
            }
            p[3] = static_cast<uint8_t>(std::lround(std::clamp(outA, 0.0f, 1.0f) * 255));
        }
    }
}

Image DrawEmoji(const Recipe& recipe, std::string& error) {
    uint32_t code = 0;
    if (!ParseCode(Attribute(recipe, "code"), code)) {
        error = "code \"" + Attribute(recipe, "code") +
                "\" is not one codepoint in hex (sequences of several are not drawn)";
        return {};
    }
    const Image* picture = cEmojiFont::Default().Picture(code, error);
    if (!picture) return {};
    const std::string ground = Attribute(recipe, "ground");
    if (ground == "emoji") {
        error = "an emoji's ground is a drawn kind, not another emoji";
        return {};
    }
    Recipe groundRecipe = recipe;
    groundRecipe["kind"] = ground.empty() ? "clear" : ground;
    Image image = Draw(groundRecipe, error);
    if (image.Empty()) return {};
    DrawOver(image, *picture, PictureBox(recipe, *picture, image.width, image.height),
             Attribute(recipe, "mirror") == "true", 1);
    return image;
}

Image DrawElement(const cXmlNode& element, std::string& error) {
    const auto recipeOf = [](const cXmlNode& node) {
        Recipe recipe;
        for (const cXmlNode* a = node.GetFirstAttribute(); a; a = a->GetNext()) {
            recipe[a->name] = a->value;
        }
        return recipe;
    };
    Image image = Draw(recipeOf(element), error);
    for (const cXmlNode* child = element.GetFirstChild(); child && !image.Empty();
         child = child->GetNext()) {
        if (child->name != "layer") continue;
        Recipe layer = recipeOf(*child);
        if (!layer.count("w")) layer["w"] = std::to_string(image.width);
        if (!layer.count("h")) layer["h"] = std::to_string(image.height);
        const Image picture = Draw(layer, error);
        if (picture.Empty()) return {};
        DrawOver(image, Premultiply(picture),
                 {Number(layer, "x", 0), Number(layer, "y", 0), float(picture.width),
                  float(picture.height)},
                 false, std::clamp(Number(layer, "alpha", 1), 0.0f, 1.0f));
    }
    return image;
}

}  // namespace texture_assets
