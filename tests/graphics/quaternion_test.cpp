#include "graphics/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graphics/math/math_helpers.h"
#include "math_expect.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Rotation by `degrees` about z.
Quaternion AboutZ(float degrees) {
    const float half = degrees * kPi / 360.0f;
    return {0, 0, std::sin(half), std::cos(half)};
}

// q and -q are the same rotation.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_NEAR(std::fabs(Dot(actual, expected)), 1.0f, 1e-5f);
}

TEST(Quaternion, NormalizeKeepsDirectionAndMendsZero) {
    Quaternion q(0, 0, 3, 4);
    q.Normalize();
    ExpectQuaternionNear(q, {0, 0, 0.6f, 0.8f});
    Quaternion zero(0, 0, 0, 0);
    zero.Normalize();
    ExpectQuaternionNear(zero, {0, 0, 0, 1});
}

TEST(Quaternion, SlerpKnownAngles) {
    struct Case {
        Quaternion from;
        Quaternion to;
        float t;
        Quaternion expected;
    };
    const float s45 = std::sqrt(0.5f);
    const Case cases[] = {
        {AboutZ(0), AboutZ(90), 0.0f, AboutZ(0)},
        {AboutZ(0), AboutZ(90), 1.0f, AboutZ(90)},
        {AboutZ(0), AboutZ(90), 0.5f, AboutZ(45)},
        {AboutZ(0), AboutZ(90), 0.25f, AboutZ(22.5f)},
        {AboutZ(90), AboutZ(0), 0.5f, AboutZ(45)},
        // The same target written as -q: still the short way, same result.
        {AboutZ(0), {0, 0, -s45, -s45}, 0.5f, AboutZ(45)},
        // 270 degrees one way is 90 the other: halfway is -45, not +135.
        {AboutZ(0), AboutZ(270), 0.5f, AboutZ(-45)},
        {AboutZ(270), AboutZ(0), 0.5f, {0, 0, std::sin(kPi / 8), -std::cos(kPi / 8)}},
        // Nearly equal rotations interpolate without dividing by a vanishing sine.
        {AboutZ(10), AboutZ(10), 0.3f, AboutZ(10)},
        {AboutZ(10), AboutZ(10.001f), 0.5f, AboutZ(10.0005f)},
    };
    for (const Case& c : cases) {
        Quaternion out;
        c.from.Slerp(out, c.to, c.t);
        ExpectQuaternionNear(out, c.expected);
    }
}

TEST(Quaternion, SlerpAboutAnAxisOutsideThePlane) {
    // Halfway from a quarter turn about x to a quarter turn about y.
    const float s45 = std::sqrt(0.5f);
    const Quaternion x(s45, 0, 0, s45);
    const Quaternion y(0, s45, 0, s45);
    Quaternion out;
    x.Slerp(out, y, 0.5f);
    // cos(angle) = 0.5, so angle = 60 degrees and both weights are sin(30) / sin(60).
    const float k = 0.5f / std::sin(kPi / 3);
    ExpectQuaternionNear(out, {k * s45, k * s45, 0, 2 * k * s45});
    EXPECT_NEAR(out.Length(), 1.0f, 1e-6f);
}

TEST(Quaternion, MatrixConversionBothWays) {
    const float h = 0.5f;
    struct Case {
        Quaternion q;
        Matrix m;
    };
    const float s45 = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 0, 0, 1}, kIdentityMatrix},
        {AboutZ(90), MatrixOf({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
        {{s45, 0, 0, s45}, MatrixOf({1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1})},
        // A third of a turn about (1, 1, 1): x -> y -> z -> x.
        {{h, h, h, h}, MatrixOf({0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1})},
        // Half turns, one per branch of the matrix-to-quaternion conversion.
        {{1, 0, 0, 0}, MatrixOf({1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1})},
        {{0, 1, 0, 0}, MatrixOf({-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1})},
        {{0, 0, 1, 0}, MatrixOf({-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        Matrix m = MatrixOf({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
        m.SetRotation(c.q);
        ExpectMatrixNear(m, c.m);
        Quaternion back;
        c.m.GetRotation(back);
        ExpectSameRotation(back, c.q);
    }
}

TEST(Quaternion, MatrixOfAQuaternionMatchesTheAxisRotation) {
    // (axis sin(a/2), cos(a/2)) turns like the axis-angle matrix.
    const Vec3 axis(2, -1, 3);
    const float angle = 1.1f;
    Vec3 unit = axis;
    unit.Normalize();
    const float s = std::sin(angle / 2);
    const Quaternion q(unit.x * s, unit.y * s, unit.z * s, std::cos(angle / 2));
    ExpectMatrixNear(MatrixRotationQuaternion(q), MatrixRotationAxis(axis, angle));
    ExpectSameRotation(QuaternionRotationMatrix(MatrixRotationAxis(axis, angle)), q);
}

}  // namespace
