/*
 * Turns a recipe, a map of text attributes, into a picture and packs pictures into file bytes.
 * Draw checks the size and picks a painter by kind; the kinds painted here hand Fill a function
 * from pixel to colour. Shapes pass from a distance to the outline, through Coverage, to a blend
 * of fill and outline colours. Alpha stays straight throughout, and pixels are stored as B, G, R,
 * A. A failed drawing comes back as an empty image with the reason in the error text.
 */
#include "tools/texture_assets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "tools/texture_label.h"
#include "tools/texture_words.h"

namespace texture_assets {
namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Reads hex digits as AARRGGBB, so "80FF0000" is red at alpha 128/255, about 0.5. Six digits leave
// the top byte zero and give a fully transparent colour, and text that is not hex parses as 0,
// transparent black. The fallback applies only when the key is absent.
Rgba ParseColour(const Recipe& recipe, const std::string& key, uint32_t fallback) {
    const auto found = recipe.find(key);
    const uint32_t argb = found == recipe.end()
                              ? fallback
                              : static_cast<uint32_t>(std::strtoul(found->second.c_str(), nullptr, 16));
    return {((argb >> 16) & 0xff) / 255.0f, ((argb >> 8) & 0xff) / 255.0f, (argb & 0xff) / 255.0f,
            (argb >> 24) / 255.0f};
}

int ParseInt(const Recipe& recipe, const std::string& key, int fallback) {
    const auto found = recipe.find(key);
    return found == recipe.end() ? fallback : std::atoi(found->second.c_str());
}

std::string ParseText(const Recipe& recipe, const std::string& key) {
    const auto found = recipe.find(key);
    return found == recipe.end() ? std::string() : found->second;
}

// Blends all four channels, alpha included. Clamping t keeps results between the two inputs, which
// Put relies on, and lets callers pass values past 1, as the radial kind does in its corners.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Channels must lie in 0..1, because the cast to a byte would wrap anything beyond.
void Put(Image& image, int x, int y, Rgba c) {
    uint8_t* p = image.Pixel(x, y);
    p[0] = static_cast<uint8_t>(std::lround(c.b * 255));
    p[1] = static_cast<uint8_t>(std::lround(c.g * 255));
    p[2] = static_cast<uint8_t>(std::lround(c.r * 255));
    p[3] = static_cast<uint8_t>(std::lround(c.a * 255));
}

// Signed distance to one shape's outline at a point in -1..1 units (negative inside).
float Distance(const std::string& shape, float u, float v) {
    if (shape == "diamond") return std::fabs(u) + std::fabs(v) - 1;
    if (shape == "rect") return std::max(std::fabs(u), std::fabs(v)) - 0.9f;
    // A rect out to the picture's edges: a window's ground, through which nothing shows.
    if (shape == "frame") return std::max(std::fabs(u), std::fabs(v)) - 1.0f;
    // A band 0.2 to either side of radius 0.75, so from 0.55 to 0.95.
    if (shape == "ring") return std::fabs(std::hypot(u, v) - 0.75f) - 0.2f;
    if (shape == "cross") {
        // Two bars along the diagonals, cut square at 0.8 of the picture.
        const float bars = std::min(std::fabs(u - v), std::fabs(u + v)) / std::sqrt(2.0f) - 0.17f;
        return std::max(bars, std::max(std::fabs(u), std::fabs(v)) - 0.8f);
    }
    if (shape == "arrow") {
        // Points at the top-left corner, where a cursor's hotspot sits: a head with two edges
        // along the picture's sides and a stem along the diagonal.
        const float along = (u + v + 2) / std::sqrt(2.0f);
        // The sum is measured along the diagonal from the top-left corner, which is 0. The head
        // ends at 1.1, so its sides reach 1.1 * sqrt(2), about 1.56 units, along the top and left
        // edges.
        const float head = std::max({-1 - u, -1 - v, along - 1.1f});
        const float across = std::fabs(u - v) / std::sqrt(2.0f);
        const float stem = std::max({across - 0.16f, along - 2.3f, -along});
        return std::min(head, stem);
    }
    if (shape == "pointer") {
        // A block arrow pointing down (image rows grow downwards): a head over the lower half,
        // its tip at the bottom edge, on a stem from the top.
        const float head = std::max(-v, (std::fabs(u) + v - 1) / std::sqrt(2.0f));
        // The stem runs 0.1 into the head. If it stopped at v = 0, both distances would be 0 there
        // and Coverage would leave a half-transparent line across the arrow.
        const float stem = std::max({std::fabs(u) - 0.38f, -0.95f - v, v - 0.1f});
        return std::min(head, stem);
    }
    // Any other name, the empty one included, gives the unit circle.
    return std::hypot(u, v) - 1;
}

// Projects the point on the segment and clamps to its ends, which gives strokes round caps. The
// two ends must differ, or the division is by zero.
float SegmentDistance(float u, float v, float u0, float v0, float u1, float v1) {
    const float du = u1 - u0, dv = v1 - v0;
    const float t = std::clamp(((u - u0) * du + (v - v0) * dv) / (du * du + dv * dv), 0.0f, 1.0f);
    return std::hypot(u - (u0 + t * du), v - (v0 + t * dv));
}

// A check mark's two strokes in the units of Distance (v grows downwards): a short one down
// to the bottom and a long one up to the top right.
float TickDistance(float u, float v) {
    constexpr float kHalfStroke = 0.13f;
    return std::min(SegmentDistance(u, v, -0.55f, 0.0f, -0.15f, 0.45f),
                    SegmentDistance(u, v, -0.15f, 0.45f, 0.6f, -0.5f)) -
           kHalfStroke;
}

// Coverage at a given distance, softened over `edge` units.
float Coverage(float distance, float edge) {
    // Half covered on the outline itself, full from edge / 2 inside and none from edge / 2
    // outside. Callers pass 4 / width; a pixel is 2 / width units, so the softening spans two
    // pixels. The edge must not be zero.
    return std::clamp(0.5f - distance / edge, 0.0f, 1.0f);
}

template <typename F>
void Fill(Image& image, F&& colourAt) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) Put(image, x, y, colourAt(x, y));
    }
}

// A shape filled with `fill` over transparency, with an outline of `edge` colour.
Rgba ShapeAt(const std::string& shape, float u, float v, Rgba fill, Rgba outline, float px) {
    const float outer = Coverage(Distance(shape, u, v), px);
    // The outline is the shape shrunk towards the centre; the arrows' tips lie at the edges, so
    // their outlines keep a width of their own instead.
    const bool arrow = shape == "arrow" || shape == "pointer";
    // Sampling at 1.12 times the coordinates shrinks the shape: a rect ending at 0.9 gets a fill
    // ending near 0.8, and the outline takes the rest. Adding 0.12 to the distance insets the
    // arrows evenly instead.
    const float inner = arrow ? Coverage(Distance(shape, u, v) + 0.12f, px)
                                         : Coverage(Distance(shape, u * 1.12f, v * 1.12f), px);
    Rgba c = Mix(outline, fill, inner);
    // Only alpha fades outwards; the colour stays that of the outline, since alpha is straight.
    c.a *= outer;
    return c;
}

Image Blank(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    // Zero bytes are transparent black. The cast comes first so that the product is computed in
    // size_t rather than int.
    image.bgra.assign(static_cast<size_t>(width) * height * 4, 0);
    return image;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream list(text);
    for (std::string word; list >> word;) words.push_back(word);
    return words;
}

// Paints a grid of cells, numbered row by row from the top left, each with the same shape. Colours
// repeat when there are fewer than cells: with 2 columns and 3 colours, the cell at column 1, row
// 1 is number 3 and takes colour 0.
void DrawAtlas(Image& image, const Recipe& recipe) {
    const int columns = std::max(1, ParseInt(recipe, "columns", 2));
    const int rows = std::max(1, ParseInt(recipe, "rows", 2));
    std::vector<Rgba> colours;
    for (const std::string& word : Words(ParseText(recipe, "colours"))) {
        // A one-entry recipe lets each word go through the same parser as an attribute.
        colours.push_back(ParseColour({{"c", word}}, "c", 0));
    }
    if (colours.empty()) colours.push_back(ParseColour(recipe, "fill", 0xff808080));
    const std::vector<std::string> marks = Words(ParseText(recipe, "marks"));
    const Rgba markColour = ParseColour(recipe, "mark", 0xffffffff);
    const Rgba outline = ParseColour(recipe, "edge", 0xff202020);
    const std::string shape = ParseText(recipe, "shape").empty() ? "rect" : ParseText(recipe, "shape");
    const int cellW = image.width / columns, cellH = image.height / rows;
    Fill(image, [&](int x, int y) {
        // The division can leave spare pixels, which the min gives to the last column and row. At
        // width 100 with 3 columns, cells are 33 wide and pixel 99 would otherwise land in column
        // 3.
        const int column = std::min(x / cellW, columns - 1), row = std::min(y / cellH, rows - 1);
        const size_t cell = static_cast<size_t>(row * columns + column);
        const Rgba fill = colours[cell % colours.size()];
        const float u = ((x - column * cellW) + 0.5f) / cellW * 2 - 1;
        const float v = ((y - row * cellH) + 0.5f) / cellH * 2 - 1;
        Rgba c = ShapeAt(shape, u, v, fill, outline, 4.0f / cellW);
        // Marks match cells by position, so any word other than "tick" serves to skip a cell, and
        // cells past the end of the list stay plain.
        if (cell < marks.size() && marks[cell] == "tick") {
            const float alpha = c.a;
            c = Mix(c, markColour, Coverage(TickDistance(u, v), 4.0f / cellW));
            // Restoring alpha keeps the mark inside the cell's shape and its opacity unchanged.
            c.a = alpha;
        }
        return c;
    });
}

}  // namespace

Image Draw(const Recipe& recipe, std::string& error) {
    const int width = ParseInt(recipe, "w", 0), height = ParseInt(recipe, "h", 0);
    // A missing "w" or "h" reads as 0 and is refused here, before anything is allocated or divided
    // by the size.
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        error = "bad size";
        return {};
    }
    const std::string kind = ParseText(recipe, "kind");
    if (kind == "emoji") {
        Image picture = DrawEmoji(recipe, error);
        if (picture.Empty() || !texture_label::Draw(recipe, picture, error)) return {};
        return picture;
    }
    // Returns directly, so the label call at the end of this function is not reached for this
    // kind.
    if (kind == "words") return DrawWords(recipe, error);
    Image image = Blank(width, height);
    const Rgba first = ParseColour(recipe, "from", 0xffffffff);
    const Rgba second = ParseColour(recipe, "to", 0xff000000);
    if (kind == "gradient") {
        // Samples at row centres, so the end colours are approached, not reached: at height 4, t
        // runs from 0.125 to 0.875.
        Fill(image, [&](int, int y) { return Mix(first, second, (y + 0.5f) / height); });
    } else if (kind == "radial") {
        Fill(image, [&](int x, int y) {
            const float u = (x + 0.5f) / width * 2 - 1, v = (y + 0.5f) / height * 2 - 1;
            return Mix(first, second, std::hypot(u, v));
        });
    } else if (kind == "shape") {
        const std::string shape = ParseText(recipe, "shape");
        const Rgba fill = ParseColour(recipe, "fill", 0xffffffff);
        const Rgba outline = ParseColour(recipe, "edge", 0xff202020);
        Fill(image, [&](int x, int y) {
            const float u = (x + 0.5f) / width * 2 - 1, v = (y + 0.5f) / height * 2 - 1;
            return ShapeAt(shape, u, v, fill, outline, 4.0f / width);
        });
    } else if (kind == "clear") {
        // Transparent: a ground for layers to draw on.
    } else if (kind == "atlas") {
        DrawAtlas(image, recipe);
    } else if (kind == "tiles") {
        // At least 1, since the cell size is a divisor. The top-left tile takes "from"; with cells
        // of 16, pixel (20, 5) has tile sum 1 and takes "to".
        const int cell = std::max(1, ParseInt(recipe, "cell", 16));
        Fill(image, [&](int x, int y) { return ((x / cell + y / cell) % 2) ? second : first; });
    } else {
        error = "unknown kind \"" + kind + "\"";
        return {};
    }
    if (!texture_label::Draw(recipe, image, error)) return {};
    return image;
}

std::vector<uint8_t> Encode(const Image& image, const std::string& format) {
    if (format == "png") return EncodeImage(image, ImageFileType::Png);
    if (format == "jpg") return EncodeImage(image, ImageFileType::Jpg);
    if (format == "bmp") return EncodeImage(image, ImageFileType::Bmp);
    if (format == "tga") return EncodeImage(image, ImageFileType::Tga);
    if (format == "dds") return EncodeDds(image);
    return {};
}

namespace {

// Least significant byte first whatever the host's order: 124 becomes 7C 00 00 00.
void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

}  // namespace

std::vector<uint8_t> EncodeDds(const Image& image) {
    std::vector<uint8_t> out = {'D', 'D', 'S', ' '};
    // The 31 fields make the 124-byte header, so pixels start at byte 128. Height comes before
    // width. The four masks describe a little-endian pixel whose bytes are B, G, R, A, which is
    // why the image data can follow unconverted.
    const uint32_t fields[31] = {124, 0x100f, static_cast<uint32_t>(image.height),
                                 static_cast<uint32_t>(image.width),
                                 static_cast<uint32_t>(image.width) * 4, 0, 1,
                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // reserved
                                 32, 0x41, 0, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000,
                                 0x1000, 0, 0, 0, 0};
    for (uint32_t field : fields) AppendU32(out, field);
    out.insert(out.end(), image.bgra.begin(), image.bgra.end());
    return out;
}

// Each block is preceded by its byte count, so 3 colour bytes and 2 mask bytes give 4 + 3 + 4 + 2
// = 13. An empty block is just a zero count.
std::vector<uint8_t> EncodeAimg(const std::vector<uint8_t>& colour,
                                const std::vector<uint8_t>& mask) {
    std::vector<uint8_t> out;
    AppendU32(out, static_cast<uint32_t>(colour.size()));
    out.insert(out.end(), colour.begin(), colour.end());
    AppendU32(out, static_cast<uint32_t>(mask.size()));
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

}  // namespace texture_assets
