// Build step: the four hardware cursor pictures (ids 102 to 105), drawn in code into the data
// group's "cursors" folder as "cursor_<id>.cur" files with their hotspots.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include "build_step.h"
#include "scene/cursor_resource.h"

namespace {

constexpr int kSide = 32;
constexpr uint32_t kFill = 0xFFF0F0F0;
constexpr uint32_t kEdge = 0xFF101010;

// inside(x, y): 0 outside, 1 edge, 2 fill.
using Shape = std::function<int(float x, float y)>;

struct CursorRecipe {
    int id;
    int hotX, hotY;
    Shape shape;
};

void Put(Image& image, int x, int y, uint32_t argb) {
    uint8_t* pixel = image.Pixel(x, y);
    pixel[0] = uint8_t(argb);
    pixel[1] = uint8_t(argb >> 8);
    pixel[2] = uint8_t(argb >> 16);
    pixel[3] = uint8_t(argb >> 24);
}

Image Draw(const Shape& shape) {
    Image image;
    image.width = kSide;
    image.height = kSide;
    image.bgra.assign(size_t(kSide) * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int part = shape(float(x) + 0.5f, float(y) + 0.5f);
            if (part) Put(image, x, y, part == 2 ? kFill : kEdge);
        }
    }
    return image;
}

// A band of width 1.5 around a region given by a signed distance (negative inside).
int Banded(float distance) {
    if (distance > 0.0f) return 0;
    return distance > -1.5f ? 1 : 2;
}

int Arrow(float x, float y) {
    // The tip at the top-left corner; the edges x = 0, y = 0 and x + y = 24.
    return Banded(std::max({-x, -y, (x + y - 24.0f) / std::sqrt(2.0f)}));
}

int Bubble(float x, float y) {
    const float circle = std::hypot(x - 18.0f, y - 14.0f) - 12.0f;
    const float tail = std::max({-x, -y, (x + y - 10.0f) / std::sqrt(2.0f)});
    return Banded(std::min(circle, tail));
}

int Lens(float x, float y) {
    const float ring = std::fabs(std::hypot(x - 14.0f, y - 14.0f) - 9.0f) - 2.5f;
    const float handleAlong = (x + y - 48.0f) / std::sqrt(2.0f);
    const float handleAcross = std::fabs(x - y) / std::sqrt(2.0f) - 2.5f;
    const float handle = std::max({handleAcross, handleAlong, -handleAlong - 8.0f});
    return Banded(std::min(ring, handle));
}

int Hours(float x, float y) {
    // Two triangles meeting at the centre, between a top and a bottom bar.
    const float half = std::fabs(y - 16.0f);
    const float glass = std::max(std::fabs(x - 16.0f) - half * 0.8f, half - 13.0f);
    const float bars = std::max(std::fabs(x - 16.0f) - 12.0f, std::fabs(half - 14.0f) - 1.5f);
    return Banded(std::min(glass, bars));
}

bool WriteCursor(const std::filesystem::path& folder, const CursorRecipe& recipe) {
    CursorImage cursor;
    cursor.image = Draw(recipe.shape);
    cursor.hotX = recipe.hotX;
    cursor.hotY = recipe.hotY;
    const std::vector<uint8_t> bytes = WriteCursorImage(cursor);
    const std::filesystem::path path = folder / ("cursor_" + std::to_string(recipe.id) + ".cur");
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (out) return true;
    std::fprintf(stderr, "data_builder: cannot write %s\n", path.c_str());
    return false;
}

bool BuildCursors(const BuildContext& context) {
    const std::filesystem::path folder = context.output / "data" / "cursors";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const CursorRecipe recipes[] = {
        {102, 0, 0, Arrow}, {103, 0, 0, Bubble}, {104, 16, 16, Lens}, {105, 16, 16, Hours}};
    bool ok = true;
    for (const CursorRecipe& recipe : recipes) ok = WriteCursor(folder, recipe) && ok;
    return ok;
}

const BuildStepRegistration kRegistration("cursors", 20, BuildCursors);

}  // namespace
