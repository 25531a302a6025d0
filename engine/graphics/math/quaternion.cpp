/*
 * Measures, normalizes and interpolates quaternions, with the interpolation itself delegated to
 * QuaternionSlerp.
 */
#include "graphics/math/quaternion.h"

#include <cmath>

#include "graphics/math/math_helpers.h"

float Quaternion::Length() const {
    return std::sqrt(Dot(*this, *this));
}

void Quaternion::Normalize() {
    const float length = Length();
    // The test is for exact zero, not an epsilon as in Vec3::Normalize, so a tiny non-zero length
    // is still divided out.
    if (length == 0.0f) {
        *this = Quaternion();
        return;
    }
    x /= length;
    y /= length;
    z /= length;
    w /= length;
}

void Quaternion::Slerp(Quaternion& out, const Quaternion& to, float t) const {
    out = QuaternionSlerp(*this, to, t);
}
