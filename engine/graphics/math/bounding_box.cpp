#include "graphics/math/bounding_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The interval of line parameters inside one slab. A direction parallel to the slab gives
// the whole line when the origin lies between the faces (faces included) and nothing else.
struct Slab {
    float nearT;
    float farT;
};

Slab SlabOf(float origin, float direction, float low, float high) {
    if (direction == 0.0f) {
        if (origin >= low && origin <= high) {
            return {-kInfinity, kInfinity};
        }
        return {kInfinity, -kInfinity};
    }
    if (direction > 0.0f) {
        return {(low - origin) / direction, (high - origin) / direction};
    }
    return {(high - origin) / direction, (low - origin) / direction};
}

}  // namespace

void BoundingBox::Reset() {
    *this = BoundingBox();
}

void BoundingBox::FromPoints(const Vec3& a, const Vec3& b) {
    min = Minimum(a, b);
    max = Maximum(a, b);
}

void BoundingBox::AddPoint(const Vec3& p) {
    min = Minimum(min, p);
    max = Maximum(max, p);
}

void BoundingBox::AddBox(const BoundingBox& box) {
    min = Minimum(min, box.min);
    max = Maximum(max, box.max);
}

Vec3 BoundingBox::Corner(int i) const {
    return {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
}

void BoundingBox::Transform(const Matrix& m) {
    BoundingBox result;
    for (int i = 0; i < 8; ++i) {
        Vec3 corner;
        TransformPoint(corner, Corner(i), m);
        result.AddPoint(corner);
    }
    *this = result;
}

bool BoundingBox::IntersectsRay(const Ray& r) const {
    const Vec3 mid = r.origin + r.direction * 0.5f;
    const float h = r.direction.Length() * 0.5f;
    Vec3 d = r.direction;
    d.Normalize();
    const Vec3 e = (max - min) * 0.5f;
    const Vec3 t = Center() - mid;
    const Vec3 ad(std::fabs(d.x), std::fabs(d.y), std::fabs(d.z));
    if (std::fabs(t.x) > h * ad.x + e.x || std::fabs(t.y) > h * ad.y + e.y ||
        std::fabs(t.z) > h * ad.z + e.z) {
        return false;
    }
    if (std::fabs(t.y * d.z - t.z * d.y) > e.y * ad.z + e.z * ad.y ||
        std::fabs(t.z * d.x - t.x * d.z) > e.x * ad.z + e.z * ad.x ||
        std::fabs(t.x * d.y - t.y * d.x) > e.x * ad.y + e.y * ad.x) {
        return false;
    }
    return true;
}

bool BoundingBox::RayDistance(const Ray& r, float& t) const {
    const Slab x = SlabOf(r.origin.x, r.direction.x, min.x, max.x);
    const Slab y = SlabOf(r.origin.y, r.direction.y, min.y, max.y);
    const Slab z = SlabOf(r.origin.z, r.direction.z, min.z, max.z);
    // A zero direction is no line at all, and a slab missed by a parallel line rules out a
    // hit that the comparisons below, fed infinities, would let through.
    if (r.direction == Vec3() || x.nearT > x.farT || y.nearT > y.farT || z.nearT > z.farT) {
        return false;
    }
    if (y.farT < x.nearT || x.farT < y.nearT) {
        return false;
    }
    float tmin = std::max(x.nearT, y.nearT);
    const float tmax = std::min(x.farT, y.farT);
    if (z.farT < tmin || tmax < z.nearT) {
        return false;
    }
    tmin = std::max(tmin, z.nearT);
    t = tmin < 0.0f ? std::min(tmax, z.farT) : tmin;
    return true;
}
