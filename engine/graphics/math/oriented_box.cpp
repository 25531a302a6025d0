/*
 * Places a local box in the world and tests two such boxes for overlap along candidate separating
 * axes. SetMatrix stores the placement and marks the derived state stale; Update rebuilds the
 * world centre, half axes and unit axes from it. Intersects refreshes both boxes and then compares
 * their shadows axis by axis, leaving at the first gap.
 */
#include "graphics/math/oriented_box.h"

#include <cmath>

namespace {

// Cross products of (nearly) parallel unit axes are rounding noise; testing along them could
// separate boxes that overlap, so they count as the zero axis, which never separates.
constexpr float kParallelAxisSquared = 1e-6f;

}  // namespace

OrientedBox::OrientedBox(const BoundingBox& box) : m_box(box) {}

void OrientedBox::SetMatrix(const Matrix& m) {
    m_matrix = m;
    m_dirty = true;
}

void OrientedBox::Update() {
    if (!m_dirty) {
        return;
    }
    m_dirty = false;
    const Vec3 half = m_box.Extent() * 0.5f;
    TransformPoint(m_center, m_box.Center(), m_matrix);
    const float halfLengths[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) {
        // With row vectors, row i is where the matrix sends local axis i, so its length carries
        // the scale. A row (3, 0, 0) with half length 2 gives the half axis (6, 0, 0), while the
        // unit axis becomes (1, 0, 0).
        m_halfAxes[i] = m_matrix.Row(i) * halfLengths[i];
        m_axes[i] = m_halfAxes[i];
        m_axes[i].Normalize();
    }
}

float OrientedBox::ProjectedRadius(const Vec3& axis) const {
    return std::fabs(Dot(axis, m_halfAxes[0])) + std::fabs(Dot(axis, m_halfAxes[1])) +
           std::fabs(Dot(axis, m_halfAxes[2]));
}

bool OrientedBox::Intersects(OrientedBox& other) {
    Update();
    other.Update();
    Vec3 axes[15];
    for (int i = 0; i < 3; ++i) {
        axes[i] = m_axes[i];
        axes[3 + i] = other.m_axes[i];
        for (int j = 0; j < 3; ++j) {
            axes[6 + 3 * i + j] = Cross(m_axes[i], other.m_axes[j]);
        }
    }
    for (int k = 0; k < 15; ++k) {
        const Vec3& axis = axes[k];
        if (k >= 6 && Dot(axis, axis) < kParallelAxisSquared) {
            continue;
        }
        // A cross product is usually shorter than 1, but centres and radii shrink by the same
        // factor, so they compare correctly without normalizing.
        const float ownCenter = Dot(axis, m_center);
        const float ownRadius = ProjectedRadius(axis);
        const float otherCenter = Dot(axis, other.m_center);
        const float otherRadius = other.ProjectedRadius(axis);
        if (otherCenter + otherRadius < ownCenter - ownRadius ||
            otherCenter - otherRadius > ownCenter + ownRadius) {
            return false;
        }
    }
    return true;
}
