/*
 * Holds the vector operations that need square roots, clamping or in-place writes; Normalize and
 * AngleTo both build on Length.
 */
#include "graphics/math/vec3.h"

#include <algorithm>
#include <cmath>

float Vec3::Length() const {
    return std::sqrt(x * x + y * y + z * z);
}

void Vec3::Normalize() {
    const float length = Length();
    if (length > kNormalizeEpsilon) {
        x /= length;
        y /= length;
        z /= length;
    }
}

float Vec3::AngleTo(const Vec3& v) const {
    const float lengths = Length() * v.Length();
    // The product of two very short lengths can also underflow to zero and end here, before the
    // division.
    if (lengths == 0.0f) {
        return 0.0f;
    }
    const float cosine = std::clamp(Dot(*this, v) / lengths, -1.0f, 1.0f);
    return std::acos(cosine);
}

Vec3& Vec3::operator+=(const Vec3& v) {
    *this = *this + v;
    return *this;
}

// The free operator finishes its result before the assignment, so v may be this same vector: v -=
// v gives zero in all components.
Vec3& Vec3::operator-=(const Vec3& v) {
    *this = *this - v;
    return *this;
}

Vec3& Vec3::operator*=(float s) {
    *this = *this * s;
    return *this;
}

Vec3 Minimum(const Vec3& a, const Vec3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vec3 Maximum(const Vec3& a, const Vec3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
