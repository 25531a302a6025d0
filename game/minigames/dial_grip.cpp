#include "game/minigames/dial_grip.h"

#include <cmath>
#include <numbers>

#include "graphics/math/bounding_box.h"
#include "scene/scene_object.h"

namespace {

// Closer to the centre than this (scene units) the cursor's direction from it is noise.
constexpr float kNearCentre = 0.5f;

}  // namespace

bool cDialGrip::PlanePoint(const Ray& pickRay, Vec3& out) const {
    const float along = Dot(pickRay.direction, m_axis);
    if (std::fabs(along) < kNormalizeEpsilon) return false;
    const float t = Dot(m_centre - pickRay.origin, m_axis) / along;
    out = pickRay.origin + pickRay.direction * t;
    return true;
}

bool cDialGrip::Take(const cSceneObject& dial, const Ray& pickRay) {
    m_held = false;
    const Matrix& world = dial.GetTransform().GetWorld();
    BoundingBox box = dial.GetLocalBounds();
    box.Transform(world);
    m_centre = box.Center();
    m_axis = world.Row(2);
    m_axis.Normalize();
    if (m_axis.Length() < 0.5f) m_axis = {0.0f, 0.0f, 1.0f};
    m_held = PlanePoint(pickRay, m_last);
    return m_held;
}

float cDialGrip::Follow(const Ray& pickRay) {
    Vec3 point;
    if (!m_held || !PlanePoint(pickRay, point)) return 0.0f;
    const Vec3 from = m_last - m_centre, to = point - m_centre;
    if (to.Length() < kNearCentre) return 0.0f;
    m_last = point;
    if (from.Length() < kNearCentre) return 0.0f;
    // The screen's y runs up and the view looks along +z, so a clockwise turn on the screen has
    // its cross product along -z.
    const float angle = std::atan2(-Dot(Cross(from, to), m_axis), Dot(from, to));
    return angle / (2.0f * std::numbers::pi_v<float>);
}
