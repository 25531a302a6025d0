/*
 * Checks the orthographic projection, unprojection, random-number and range helpers against values
 * worked out by hand. The two camera constants are literal matrices, so the unprojection tests
 * don't depend on the projection builder that the first test checks. Vectors multiply from the
 * left, which is why translations sit in the last row. The random test depends on the order of its
 * draws after seeding.
 */
#include "graphics/math/math_helpers.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "math_expect.h"

namespace {

// The start-up camera: 1024 x 768 ortho from near 1 to far 2000, placed at z -1800.
const Matrix kStartUpProjection = MatrixOf(
    {2.0f / 1024, 0, 0, 0, 0, 2.0f / 768, 0, 0, 0, 0, 1.0f / 1999, 0, -1, -1, -1.0f / 1999, 1});
// World z -1800 becomes view z 0, so the near plane lies at world z -1799 and the far plane at
// 200.
const Matrix kStartUpView = MatrixOf({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1800, 1});

TEST(MathHelpers, OrthoOffCenterMapsTheBoxOntoTheClipVolume) {
    ExpectMatrixNear(MatrixOrthoOffCenterLH(0, 1024, 0, 768, 1, 2000), kStartUpProjection, 1e-7f);
    ExpectMatrixNear(MatrixOrthoOffCenterLH(-10, 10, -5, 5, 0, 1),
                     MatrixOf({0.1f, 0, 0, 0, 0, 0.2f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), 1e-7f);
    // Off-centre: x 100..300 -> -1..1, y 50..150 -> -1..1, z 10..20 -> 0..1.
    const Matrix m = MatrixOrthoOffCenterLH(100, 300, 50, 150, 10, 20);
    // Scale x is 2 / (300 - 100) = 0.01 and its offset -(300 + 100) / 200 = -2; depth is 1 / 10
    // with offset -10 / 10 = -1.
    ExpectMatrixNear(m, MatrixOf({0.01f, 0, 0, 0, 0, 0.02f, 0, 0, 0, 0, 0.1f, 0, -2, -2, -1, 1}),
                     1e-6f);
    Vec3 out;
    TransformPoint(out, {300, 50, 20}, m);
    ExpectVecNear(out, {1, -1, 1});
}

TEST(MathHelpers, UnprojectOfTheStartUpCamera) {
    const Viewport viewport{0, 0, 1024, 768, 0, 1};
    struct Case {
        Vec3 screen;
        Vec3 world;
    };
    // Screen y grows downwards and world y upwards, so screen y 192 gives 768 - 192 = 576. Depth 0
    // is the near plane and 1 the far plane.
    const Case cases[] = {
        {{512, 384, 0}, {512, 384, -1799}},
        {{0, 0, 0}, {0, 768, -1799}},
        {{1024, 768, 0}, {1024, 0, -1799}},
        {{256, 192, 1}, {256, 576, 200}},
    };
    for (const Case& c : cases) {
        Vec3 out;
        ASSERT_TRUE(Vec3Unproject(out, c.screen, viewport, kStartUpProjection, kStartUpView,
                                  kIdentityMatrix));
        // Results reach about 1800, where the default tolerance is finer than a float can resolve.
        ExpectVecNear(out, c.world, 1e-3f);
    }
}

TEST(MathHelpers, UnprojectHonoursTheViewportAndTheWorld) {
    // The 4:3 picture centred on a 1280 x 768 back buffer starts at x 128.
    const Viewport pillarbox{128, 0, 1024, 768, 0, 1};
    Matrix world;
    MakeTranslationMatrix(world, {100, 0, 0});
    Vec3 out;
    ASSERT_TRUE(Vec3Unproject(out, {640, 384, 0}, pillarbox, kStartUpProjection, kStartUpView,
                              kIdentityMatrix));
    // The viewport's left edge is taken off first: 640 - 128 = 512.
    ExpectVecNear(out, {512, 384, -1799}, 1e-3f);
    // With a world matrix the point comes out in that object's own space.
    ASSERT_TRUE(
        Vec3Unproject(out, {640, 384, 0}, pillarbox, kStartUpProjection, kStartUpView, world));
    // The object is moved by 100 in x, so world x 512 is 412 in its own space.
    ExpectVecNear(out, {412, 384, -1799}, 1e-3f);
    // A viewport whose depth range is 0.5..1 maps screen z 0.5 to the near plane.
    const Viewport halfDepth{0, 0, 1024, 768, 0.5f, 1};
    ASSERT_TRUE(Vec3Unproject(out, {512, 384, 0.5f}, halfDepth, kStartUpProjection, kStartUpView,
                              kIdentityMatrix));
    ExpectVecNear(out, {512, 384, -1799}, 1e-3f);
}

TEST(MathHelpers, UnprojectRefusesWhatCannotBeInverted) {
    // The zero first row flattens x, which leaves the combined matrix without an inverse.
    const Matrix singular = MatrixOf({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    Vec3 out(7, 7, 7);
    EXPECT_FALSE(Vec3Unproject(out, {1, 2, 0}, {0, 0, 1024, 768, 0, 1}, kStartUpProjection,
                               kStartUpView, singular));
    // A viewport of zero width and height, and below it a depth range of 1..1, would each mean
    // dividing by zero.
    EXPECT_FALSE(Vec3Unproject(out, {1, 2, 0}, {0, 0, 0, 0, 0, 1}, kStartUpProjection, kStartUpView,
                               kIdentityMatrix));
    EXPECT_FALSE(Vec3Unproject(out, {1, 2, 0}, {0, 0, 1024, 768, 1, 1}, kStartUpProjection,
                               kStartUpView, kIdentityMatrix));
    // A refused call leaves the output as it was, which the sevens make visible.
    EXPECT_EQ(out, Vec3(7, 7, 7));
}

TEST(MathHelpers, RandomNumbersComeFromTheSharedGenerator) {
    // The shared generator's first values for seed 1 are 41, 18467, 6334, 26500.
    SeedRandom(1u);
    // Each call takes one value from the sequence, so adding or reordering draws here shifts the
    // later expectations.
    EXPECT_EQ(Random(), 41);
    EXPECT_FLOAT_EQ(Random01(), 18467.0f / 32767.0f);
    EXPECT_FLOAT_EQ(RandomFloat(2, 4), 2 + 2 * (6334.0f / 32767.0f));
    // Reversed bounds count down from the first: 10 - 10 * 0.8087 is about 1.913.
    EXPECT_FLOAT_EQ(RandomFloat(10, 0), 10 - 10 * (26500.0f / 32767.0f));
    for (int i = 0; i < 20000; ++i) {
        const float value = Random01();
        ASSERT_GE(value, 0.0f);
        // The upper end is included because a draw of 32767 divided by 32767 is exactly 1.
        ASSERT_LE(value, 1.0f);
    }
}

TEST(MathHelpers, InRangeIsInclusiveAndEmptyForReversedBounds) {
    struct Case {
        float x, lo, hi;
        bool inside;
    };
    // Equal bounds still hold their one value, while the last case shows that reversed bounds are
    // not swapped: 1 is not in 2..0.
    const Case cases[] = {
        {1, 0, 2, true},  {0, 0, 2, true},   {2, 0, 2, true},  {0, 0, 0, true},
        {3, 0, 2, false}, {-1, 0, 2, false}, {1, 2, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InRange(c.x, c.lo, c.hi), c.inside) << c.x << " in " << c.lo << ".." << c.hi;
    }
}

}  // namespace
