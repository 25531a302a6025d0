// Plane a x + b y + c z + d = 0; (a, b, c) is the normal, pointing to the positive side.
// The layout of four packed floats is the one the device's clip planes take.
#pragma once

#include <type_traits>

#include "graphics/math/vec3.h"

struct Plane {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;

    constexpr Plane() = default;
    constexpr Plane(float aValue, float bValue, float cValue, float dValue)
        : a(aValue), b(bValue), c(cValue), d(dValue) {}

    // Plane through the point with that normal, scaled to a unit normal unless the normal is
    // (nearly) zero.
    void FromPointNormal(const Vec3& point, const Vec3& normal);
    // a p.x + b p.y + c p.z + d: positive on the normal's side, the distance for a unit normal.
    float Evaluate(const Vec3& p) const { return a * p.x + b * p.y + c * p.z + d; }
};

static_assert(sizeof(Plane) == 16 && std::is_trivially_copyable_v<Plane>);

constexpr bool operator==(const Plane& p, const Plane& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d;
}
