// A local box placed by a matrix, for overlap tests between turned and scaled pieces. The
// world centre and axes are derived lazily from the placement; not safe to share between
// threads, since a query may update that cache.
#pragma once

#include "graphics/math/bounding_box.h"
#include "graphics/math/matrix.h"
#include "graphics/math/vec3.h"

class OrientedBox {
public:
    explicit OrientedBox(const BoundingBox& box);

    void SetMatrix(const Matrix& m);
    // Recomputes the world centre and axes when the placement or box changed.
    void Update();
    // Separating-axis test; touching boxes intersect. Updates both boxes first.
    bool Intersects(OrientedBox& other);

    const Vec3& Center() const { return m_center; }
    const Vec3& Axis(int i) const { return m_axes[i]; }
    const Vec3& HalfAxis(int i) const { return m_halfAxes[i]; }

private:
    // Half the length of the box's shadow on the line along `axis`.
    float ProjectedRadius(const Vec3& axis) const;

    Matrix m_matrix = kIdentityMatrix;
    BoundingBox m_box;
    bool m_dirty = true;
    Vec3 m_center;
    Vec3 m_axes[3];
    Vec3 m_halfAxes[3];
};
