/*
 * Checks the vector type's arithmetic, normalising and angle measurement against values worked out
 * by hand. Exact comparison is used where small whole numbers leave no rounding, and a tolerance
 * where a division or an angle brings some in.
 */
#include "graphics/math/vec3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "math_expect.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(Vec3, LengthAndArithmetic) {
    EXPECT_FLOAT_EQ(Vec3(3, 4, 12).Length(), 13.0f);
    EXPECT_EQ(Vec3(1, 2, 3) + Vec3(4, 5, 6), Vec3(5, 7, 9));
    EXPECT_EQ(Vec3(1, 2, 3) - Vec3(4, 6, 8), Vec3(-3, -4, -5));
    EXPECT_EQ(Vec3(1, -2, 3) * 2.0f, Vec3(2, -4, 6));
    // The terms are 4 - 10 + 18, so a lost sign on the middle one would show as 32.
    EXPECT_FLOAT_EQ(Dot(Vec3(1, 2, 3), Vec3(4, -5, 6)), 12.0f);
    EXPECT_EQ(Cross(Vec3(1, 0, 0), Vec3(0, 1, 0)), Vec3(0, 0, 1));
    EXPECT_EQ(Cross(Vec3(0, 1, 0), Vec3(1, 0, 0)), Vec3(0, 0, -1));
    EXPECT_EQ(Cross(Vec3(1, 2, 3), Vec3(4, 5, 6)), Vec3(-3, 6, -3));
}

TEST(Vec3, NormalizeDividesOnlyLongEnoughVectors) {
    struct Case {
        Vec3 input;
        Vec3 expected;
    };
    // The last two rows must come back unchanged: a vector 0.000001 long is already too short to
    // be divided by its length, and a zero vector would otherwise turn into NaN.
    const Case cases[] = {
        {{0, 3, 4}, {0, 0.6f, 0.8f}},
        {{-5, 0, 0}, {-1, 0, 0}},
        {{0, 0, 0.000001f}, {0, 0, 0.000001f}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vec3 v = c.input;
        v.Normalize();
        ExpectVecNear(v, c.expected, 1e-7f);
    }
}

TEST(Vec3, AngleToKnownAngles) {
    struct Case {
        Vec3 a;
        Vec3 b;
        float radians;
    };
    // The last two rows fix the answer for a zero-length vector on either side: the angle is 0.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, kPi / 2}, {{1, 0, 0}, {-2, 0, 0}, kPi},
        {{1, 1, 0}, {3, 0, 0}, kPi / 4}, {{0, 0, 1}, {0, 0, 7}, 0.0f},
        {{0, 0, 0}, {1, 0, 0}, 0.0f},    {{1, 0, 0}, {0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.a.AngleTo(c.b), c.radians, 1e-6f);
    }
}

TEST(Vec3, AngleBetweenParallelVectorsIsNeverNaN) {
    // Rounding pushes dot / (|a| |b|) of many parallel pairs just past 1.
    for (int i = 1; i < 200; ++i) {
        const Vec3 a(0.1f * i, 0.37f * i, -0.73f);
        const Vec3 b = a * 3.3f;
        const float angle = a.AngleTo(b);
        ASSERT_FALSE(std::isnan(angle)) << i;
        // The angle is very sensitive near a cosine of 1: an error of 6e-8 there already gives
        // about 3.5e-4 radians, hence the wide limit.
        EXPECT_LT(angle, 1e-3f);
        const float opposite = a.AngleTo(-b);
        ASSERT_FALSE(std::isnan(opposite)) << i;
        EXPECT_NEAR(opposite, kPi, 1e-3f);
    }
}

}  // namespace
