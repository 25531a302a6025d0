// An orthographic camera: one projection and one view, an optional world-space clip
// rectangle and a depth switch, made current on the graphics device when something is drawn
// through it. It also turns a screen position into a pick ray.
// Owned by one scene object or service; used on the main thread once it is drawn through.
#pragma once

#include <optional>

#include "graphics/camera_target.h"
#include "graphics/math/bounding_box.h"
#include "graphics/math/frustum.h"
#include "graphics/math/matrix.h"
#include "graphics/math/ray.h"
#include "graphics/math/vec3.h"
#include "graphics/math/viewport.h"

class cCamera {
public:
    cCamera() = default;
    virtual ~cCamera() = default;

    // Projects the box x..x + width (right), y..y + height (upwards), nearZ..farZ.
    void SetOrtho(float x, float y, float width, float height, float nearZ, float farZ);
    // The placement is where the camera stands, built with MakeTranslationMatrix and LookAt at
    // (0, 0, z) looking along +z; the view is its inverse, the placement with z negated.
    void SetView(const Matrix& placement);
    // Takes effect at the next Apply.
    void SetClipRect(bool on, const BoundingBox& box);
    void SetDepthOn(bool on) { m_depthOn = on; }

    // Makes this camera the device's current one: viewport, transforms, the shared
    // view-projection matrices, clip rectangle, depth switch, in that order.
    void Apply(cCameraTarget& target) const;

    // The ray from the near plane along +z to the far plane under a screen position (pixels
    // of the back buffer, z 0 for the near plane) in the space of `world`. None when the
    // viewport is empty or world x view x projection cannot be inverted.
    std::optional<Ray> ScreenToRay(const Vec3& screenPoint, const Matrix& world,
                                   const Viewport& viewport) const;

    const Matrix& GetProjection() const { return m_projection; }
    const Matrix& GetView() const { return m_view; }
    const BoundingBox& GetClipBox() const { return m_clipBox; }
    bool IsClipOn() const { return m_clipOn; }
    bool IsDepthOn() const { return m_depthOn; }
    const Frustum& GetFrustum() const { return m_frustum; }
    float GetFarDistance() const { return m_farDistance; }

private:
    Matrix m_projection = kIdentityMatrix;
    Matrix m_view = kIdentityMatrix;
    BoundingBox m_clipBox;
    bool m_clipOn = false;
    bool m_depthOn = true;
    Frustum m_frustum;
    float m_farDistance = 0.0f;
};
