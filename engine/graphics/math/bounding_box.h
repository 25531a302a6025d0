// Axis-aligned box, min then max, used for picking, clip rectangles and model bounds.
// The empty box has min = +FLT_MAX and max = -FLT_MAX on every axis, so adding a point or a
// box to it gives that point or box.
#pragma once

#include <cfloat>

#include "graphics/math/matrix.h"
#include "graphics/math/ray.h"
#include "graphics/math/vec3.h"

struct BoundingBox {
    Vec3 min{FLT_MAX, FLT_MAX, FLT_MAX};
    Vec3 max{-FLT_MAX, -FLT_MAX, -FLT_MAX};

    void Reset();
    void FromPoints(const Vec3& a, const Vec3& b);
    void AddPoint(const Vec3& p);
    void AddBox(const BoundingBox& box);
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extent() const { return max - min; }
    // Corner i (0..7, taken modulo 8): bit 0 picks max x, bit 1 max y, bit 2 max z.
    Vec3 Corner(int i) const;
    // Becomes the axis-aligned box around the eight corners transformed by m.
    void Transform(const Matrix& m);

    // Whether the segment from r.origin to r.origin + r.direction meets the box; touching
    // counts. A zero direction tests the origin as a point.
    bool IntersectsRay(const Ray& r) const;
    // Slab test of the unbounded line through the ray. On a hit, t is the entry distance in
    // multiples of r.direction, or the exit distance when the origin lies past the entry
    // (inside the box or beyond it); t may be negative, callers check the side they want.
    // A zero direction never hits.
    bool RayDistance(const Ray& r, float& t) const;
};
