#include "graphics/math/oriented_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "math_expect.h"

namespace {

constexpr float kQuarterPi = std::numbers::pi_v<float> / 4;

BoundingBox Box(const Vec3& min, const Vec3& max) {
    BoundingBox box;
    box.FromPoints(min, max);
    return box;
}

Matrix Placed(float angleZ, const Vec3& position) {
    Matrix m;
    MakeRotationZMatrix(m, angleZ);
    m.SetRow(3, position);
    return m;
}

TEST(OrientedBox, UpdateDerivesCentreAndAxesFromThePlacement) {
    OrientedBox box(Box({0, 0, 0}, {2, 4, 6}));
    Matrix m;
    MakeScaleTranslationMatrix(m, {10, 0, 0}, {2, 1, 1});
    box.SetMatrix(m);
    box.Update();
    EXPECT_EQ(box.Center(), Vec3(12, 2, 3));
    EXPECT_EQ(box.HalfAxis(0), Vec3(2, 0, 0));
    EXPECT_EQ(box.HalfAxis(1), Vec3(0, 2, 0));
    EXPECT_EQ(box.HalfAxis(2), Vec3(0, 0, 3));
    EXPECT_EQ(box.Axis(0), Vec3(1, 0, 0));

    // A new placement is picked up by the next update.
    MakeTranslationMatrix(m, {0, -1, 0});
    box.SetMatrix(m);
    box.Update();
    EXPECT_EQ(box.Center(), Vec3(1, 1, 3));
    EXPECT_EQ(box.HalfAxis(0), Vec3(1, 0, 0));
}

TEST(OrientedBox, FlatBoxHasAZeroThirdAxis) {
    OrientedBox box(Box({0, 0, 0}, {2, 2, 0}));
    box.Update();
    EXPECT_EQ(box.Axis(2), Vec3(0, 0, 0));
}

TEST(OrientedBox, SeparationAlongEachKindOfAxis) {
    const BoundingBox cube = Box({-1, -1, -1}, {1, 1, 1});
    struct Case {
        const char* what;
        Matrix placement;
        bool intersects;
    };
    const Case cases[] = {
        {"face to face", Placed(0, {2, 0, 0}), true},
        {"apart by a little", Placed(0, {2.01f, 0, 0}), false},
        {"overlapping", Placed(0, {1.5f, 0.5f, -0.5f}), true},
        {"below", Placed(0, {0, -2.5f, 0}), false},
        // Turned by 45 degrees its corner reaches x = centre - sqrt(2).
        {"corner inside", Placed(kQuarterPi, {2.3f, 0, 0}), true},
        {"corner outside", Placed(kQuarterPi, {2.5f, 0, 0}), false},
        // Diagonally offset: only the turned box's own axes separate it.
        {"turned, diagonal gap", Placed(kQuarterPi, {2.2f, 2.2f, 0}), false},
        {"turned, diagonal overlap", Placed(kQuarterPi, {1.6f, 1.6f, 0}), true},
    };
    for (const Case& c : cases) {
        OrientedBox a(cube);
        OrientedBox b(cube);
        b.SetMatrix(c.placement);
        EXPECT_EQ(a.Intersects(b), c.intersects) << c.what;
        EXPECT_EQ(b.Intersects(a), c.intersects) << c.what << " (swapped)";
    }
}

TEST(OrientedBox, EdgeAgainstEdgeNeedsACrossProductAxis) {
    // Cube a, turned 45 degrees about z, has its top edge along z at y = sqrt(2); cube b,
    // turned 45 degrees about x and raised, has its bottom edge along x. Their gap shows only
    // on y = (a's z axis) x (b's x axis); every face axis sees the two overlap.
    const BoundingBox cube = Box({-1, -1, -1}, {1, 1, 1});
    const float c = std::cos(kQuarterPi);
    const float s = std::sin(kQuarterPi);
    OrientedBox a(cube);
    a.SetMatrix(Placed(kQuarterPi, {0, 0, 0}));
    const float touching = 2.0f * std::sqrt(2.0f);
    for (float gap : {0.05f, -0.05f}) {
        OrientedBox b(cube);
        b.SetMatrix(MatrixOf({1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, touching + gap, 0, 1}));
        EXPECT_EQ(a.Intersects(b), gap < 0) << gap;
    }
}

TEST(OrientedBox, FlatBoxesInOnePlane) {
    const BoundingBox flat = Box({0, 0, 0}, {10, 4, 0});
    OrientedBox a(flat);
    OrientedBox b(flat);
    b.SetMatrix(Placed(kQuarterPi, {8, 0, 0}));
    EXPECT_TRUE(a.Intersects(b));
    b.SetMatrix(Placed(kQuarterPi, {13, 0, 0}));
    EXPECT_FALSE(a.Intersects(b));
}

}  // namespace
