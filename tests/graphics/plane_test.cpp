#include "graphics/math/plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphics/math/math_helpers.h"
#include "math_expect.h"

namespace {

TEST(Plane, FromPointNormalScalesToUnitNormal) {
    Plane p;
    p.FromPointNormal(Vec3(0, 5, 0), Vec3(0, 2, 0));
    ExpectPlaneNear(p, Plane(0, 1, 0, -5));
    EXPECT_FLOAT_EQ(p.Evaluate(Vec3(7, 8, -3)), 3.0f);

    p.FromPointNormal(Vec3(1, 2, 3), Vec3(3, 0, 4));
    ExpectPlaneNear(p, Plane(0.6f, 0, 0.8f, -3.0f));
}

TEST(Plane, FromPointNormalKeepsATinyNormalUnscaled) {
    Plane p;
    p.FromPointNormal(Vec3(0, 0, 2), Vec3(0, 0, 0.000001f));
    EXPECT_FLOAT_EQ(p.c, 0.000001f);
    EXPECT_FLOAT_EQ(p.d, -0.000002f);
}

TEST(Plane, FromPointsFollowsTheWindingOfTheThreePoints) {
    const float r = 1.0f / std::sqrt(3.0f);
    struct Case {
        Vec3 p1, p2, p3;
        Plane expected;
    };
    const Case cases[] = {
        // The clip edge y = min of the box (0,0,0)-(10,20,30), normal into the box.
        {{10, 0, 0}, {0, 0, 0}, {0, 0, 30}, {0, 1, 0, 0}},
        // The clip edge x = max of the same box.
        {{10, 20, 0}, {10, 0, 0}, {10, 20, 30}, {-1, 0, 0, 10}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {r, r, r, -r}},
        // The same points the other way round face the other way.
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-r, -r, -r, r}},
        // Collinear points span no plane.
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ExpectPlaneNear(PlaneFromPoints(c.p1, c.p2, c.p3), c.expected);
    }
}

}  // namespace
