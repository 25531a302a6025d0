/*
 * Keeps an orthographic projection, a view and the frustum made from both, and hands them to a
 * target on Apply. Either setter rebuilds the frustum, so they may be called in any order.
 */
#include "graphics/camera.h"

#include "graphics/math/math_helpers.h"

void cCamera::SetOrtho(float x, float y, float width, float height, float nearZ, float farZ) {
    m_projection = MatrixOrthoOffCenterLH(x, x + width, y, y + height, nearZ, farZ);
    m_frustum.FromMatrix(m_view * m_projection);
    m_farDistance = farZ;
}

void cCamera::SetView(const Matrix& placement) {
    m_view = placement;
    // Negating z alone inverts only an unrotated placement on the z axis: one at z -10 gives a
    // view that adds 10.
    m_view._43 = -placement._43;
    m_frustum.FromMatrix(m_view * m_projection);
}

void cCamera::SetClipRect(bool on, const BoundingBox& box) {
    m_clipOn = on;
    m_clipBox = box;
}

void cCamera::Apply(cCameraTarget& target) const {
    target.ApplyViewport();
    target.SetViewProjectionTransforms(m_view, m_projection);
    target.SetViewProjectionMatrix(m_view * m_projection);
    target.SetClipRect(m_clipOn, m_clipBox);
    target.EnableDepth(m_depthOn);
    target.SetCurrentCamera(this);
}

std::optional<Ray> cCamera::ScreenToRay(const Vec3& screenPoint, const Matrix& world,
                                        const Viewport& viewport) const {
    Ray ray;
    if (!Vec3Unproject(ray.origin, screenPoint, viewport, m_projection, m_view, world)) {
        return std::nullopt;
    }
    // The direction is not of unit length: it spans the far distance, which is 0 until SetOrtho is
    // called.
    ray.direction = Vec3(0.0f, 0.0f, m_farDistance);
    return ray;
}
