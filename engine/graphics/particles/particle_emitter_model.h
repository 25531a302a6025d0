// What particles can be spread over instead of starting at the placement: a model instance,
// seen through its bounding box and its ray test against its triangles.
#pragma once

#include "graphics/math/bounding_box.h"
#include "graphics/math/ray.h"

class cParticleEmitterModel {
public:
    virtual ~cParticleEmitterModel() = default;
    virtual BoundingBox GetEmitterBounds() const = 0;
    // The nearest triangle along the ray's line; `point` lies on it.
    virtual bool IntersectEmitter(const Ray& ray, Vec3& point) const = 0;
};
