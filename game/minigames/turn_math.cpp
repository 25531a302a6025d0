#include "game/minigames/turn_math.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kShortest = 1e-4f;
}  // namespace

float WrapTurn(float value, float length) {
    if (!(length > 0.0f) || !std::isfinite(value)) return 0.0f;
    if (value > length) return std::fmod(value, length);
    if (value < 0.0f) return length - std::fmod(-value, length);
    return value;
}

float SignedTurnAngle(const Vec3& from, const Vec3& to) {
    const float lengths = from.Length() * to.Length();
    if (from.Length() < kShortest || to.Length() < kShortest) return 0.0f;
    const float cosine = std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float s = from.x * to.y - from.y * to.x;
    if (s > 0.0f) return -angle;
    if (s < 0.0f) return angle;
    return 0.0f;
}
