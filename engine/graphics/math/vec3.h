// Three-component float vector: points, directions and extents in every 3-D record.
// A plain value with the layout of three packed floats, so arrays of it can feed vertex data.
#pragma once

#include <type_traits>

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    float Length() const;
    // Divides by the length when it exceeds kNormalizeEpsilon; shorter vectors (and the zero
    // vector) stay as they are, so callers never see a division by (nearly) zero.
    void Normalize();
    // Angle in radians, 0..pi. A cosine pushed just past +-1 by rounding is clamped, and a
    // zero-length vector on either side gives 0 rather than NaN.
    float AngleTo(const Vec3& v) const;

    Vec3& operator+=(const Vec3& v);
    Vec3& operator-=(const Vec3& v);
    Vec3& operator*=(float s);
};

static_assert(sizeof(Vec3) == 12 && std::is_trivially_copyable_v<Vec3>);

constexpr float kNormalizeEpsilon = 0.00001f;

constexpr Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(const Vec3& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vec3 operator*(const Vec3& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vec3 operator*(float s, const Vec3& v) {
    return v * s;
}
constexpr bool operator==(const Vec3& a, const Vec3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

constexpr float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Per-component minimum and maximum, for growing boxes.
Vec3 Minimum(const Vec3& a, const Vec3& b);
Vec3 Maximum(const Vec3& a, const Vec3& b);
