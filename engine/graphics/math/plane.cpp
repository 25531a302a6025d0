/*
 * Builds a plane from a point and a normal, dividing d along with the normal so the point keeps
 * evaluating to zero: point (0, 0, 5) with normal (0, 0, 2) gives (0, 0, 1, -5).
 */
#include "graphics/math/plane.h"

void Plane::FromPointNormal(const Vec3& point, const Vec3& normal) {
    a = normal.x;
    b = normal.y;
    c = normal.z;
    d = -Dot(point, normal);
    const float length = normal.Length();
    if (length > kNormalizeEpsilon) {
        a /= length;
        b /= length;
        c /= length;
        d /= length;
    }
}
