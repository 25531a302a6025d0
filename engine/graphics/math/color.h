// Colour as four floats in the order alpha, red, green, blue, each meant to lie in 0..1,
// and its conversion to and from the packed 0xAARRGGBB form of vertex data and files.
#pragma once

#include <cstdint>
#include <type_traits>

struct Color {
    float a = 0.0f;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

static_assert(sizeof(Color) == 16 && std::is_trivially_copyable_v<Color>);

constexpr bool operator==(const Color& p, const Color& q) {
    return p.a == q.a && p.r == q.r && p.g == q.g && p.b == q.b;
}

Color ColorFromArgb(uint32_t argb);
// Each channel is clamped to 0..1 (NaN counts as 0) before it is scaled to 0..255 and
// truncated, so an out-of-range channel never spills into its neighbour.
uint32_t ColorToArgb(const Color& color);
