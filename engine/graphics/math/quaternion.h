// Rotation quaternion (x, y, z, w) with w the scalar part; the 16-byte layout matches the
// rotation keys of model and motion files.
#pragma once

#include <type_traits>

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    float Length() const;
    // Scales to unit length; the zero quaternion becomes the identity rotation.
    void Normalize();
    // Spherical interpolation from this (t = 0) to `to` (t = 1) along the shorter arc.
    void Slerp(Quaternion& out, const Quaternion& to, float t) const;
};

static_assert(sizeof(Quaternion) == 16 && std::is_trivially_copyable_v<Quaternion>);

constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
