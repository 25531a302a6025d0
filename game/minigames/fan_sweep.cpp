#include "game/minigames/fan_sweep.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "graphics/math/oriented_box.h"

namespace {

// Cross products of (nearly) parallel axes separate nothing (as in the overlap test).
constexpr float kParallelAxisSquared = 1e-6f;

float Radius(const OrientedBox& box, const Vec3& axis) {
    return std::fabs(Dot(axis, box.HalfAxis(0))) + std::fabs(Dot(axis, box.HalfAxis(1))) +
           std::fabs(Dot(axis, box.HalfAxis(2)));
}

}  // namespace

// Two boxes, one of them shifted without turning, overlap exactly when their shadows overlap on
// each of the fifteen axes of the separating-axis test. On each axis the shadows overlap over
// one interval of the move, so the boxes touch from the latest start of those intervals to the
// earliest end.
std::optional<float> FirstContact(OrientedBox& moving, const Vec3& move, OrientedBox& still) {
    moving.Update();
    still.Update();
    std::array<Vec3, 15> axes;
    for (int i = 0; i < 3; ++i) {
        axes[size_t(i)] = moving.Axis(i);
        axes[size_t(3 + i)] = still.Axis(i);
        for (int j = 0; j < 3; ++j) axes[size_t(6 + 3 * i + j)] = Cross(moving.Axis(i), still.Axis(j));
    }
    float enter = 0.0f, leave = 1.0f;
    for (size_t k = 0; k < axes.size(); ++k) {
        const Vec3& axis = axes[k];
        if (k >= 6 && Dot(axis, axis) < kParallelAxisSquared) continue;
        const float gap = Dot(axis, still.Center() - moving.Center());
        const float reach = Radius(moving, axis) + Radius(still, axis);
        const float speed = Dot(axis, move);
        if (speed == 0.0f) {
            if (std::fabs(gap) > reach) return std::nullopt;
            continue;
        }
        const float a = (gap - reach) / speed, b = (gap + reach) / speed;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) return std::nullopt;
    }
    return enter;
}
