/*
 * Checks an axis-aligned box kept as a min and a max corner: growing it, deriving centre, extent
 * and corners from it, transforming it, and testing it against rays. Two ray queries are held
 * apart. IntersectsRay treats the ray as a segment that ends at origin plus direction, while
 * RayDistance follows the whole line and reports where it meets the box as a multiple of the
 * direction. Most expected values are small enough to work out by hand.
 */
#include "graphics/math/bounding_box.h"

#include <gtest/gtest.h>

#include "math_expect.h"

namespace {

// Stores the corners as given, without sorting them, so callers must pass the smaller value first
// on each axis.
BoundingBox Box(const Vec3& min, const Vec3& max) {
    BoundingBox box;
    box.min = min;
    box.max = max;
    return box;
}

TEST(BoundingBox, GrowsFromTheEmptyBox) {
    BoundingBox box = Box({1, 2, 3}, {4, 5, 6});
    box.Reset();
    box.AddPoint({2, -3, 7});
    EXPECT_EQ(box.min, Vec3(2, -3, 7));
    EXPECT_EQ(box.max, Vec3(2, -3, 7));

    box.AddPoint({-1, 0, 9});
    EXPECT_EQ(box.min, Vec3(-1, -3, 7));
    EXPECT_EQ(box.max, Vec3(2, 0, 9));

    // A default-constructed box counts as empty: adding a box to it yields that box, and adding it
    // to a box changes nothing.
    BoundingBox empty;
    empty.AddBox(box);
    EXPECT_EQ(empty.min, box.min);
    EXPECT_EQ(empty.max, box.max);
    box.AddBox(BoundingBox());
    EXPECT_EQ(box.min, Vec3(-1, -3, 7));
    EXPECT_EQ(box.max, Vec3(2, 0, 9));
}

TEST(BoundingBox, FromPointsCentreExtentAndCorners) {
    BoundingBox box;
    // The points are mixed up per axis on purpose: x 3 and 1 must become 1..3, whichever point
    // held the smaller value.
    box.FromPoints({3, -1, 5}, {1, 2, -4});
    EXPECT_EQ(box.min, Vec3(1, -1, -4));
    EXPECT_EQ(box.max, Vec3(3, 2, 5));
    EXPECT_EQ(box.Center(), Vec3(2, 0.5f, 0.5f));
    EXPECT_EQ(box.Extent(), Vec3(2, 3, 9));

    const BoundingBox unit = Box({0, 0, 0}, {1, 2, 3});
    // The index works as three bits: 1 picks the maximum x, 2 the maximum y, 4 the maximum z.
    // Corner 5 is therefore {1, 0, 3}.
    const Vec3 corners[8] = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0},
                             {0, 0, 3}, {1, 0, 3}, {0, 2, 3}, {1, 2, 3}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(unit.Corner(i), corners[i]) << i;
    }
}

TEST(BoundingBox, TransformBoundsTheMovedCorners) {
    // A quarter turn about z (x -> y, y -> -x), then 10 along x.
    BoundingBox box = Box({0, 0, 0}, {1, 2, 3});
    box.Transform(MatrixOf({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1}));
    // Vectors multiply from the left, so corner (1, 2, 3) goes to x = -2 + 10 = 8, y = 1, z = 3.
    EXPECT_EQ(box.min, Vec3(8, 0, 0));
    EXPECT_EQ(box.max, Vec3(10, 1, 3));

    // A mirroring scale swaps which corner is the minimum.
    box = Box({1, 1, 1}, {2, 3, 4});
    Matrix m;
    MakeScaleTranslationMatrix(m, {0, 0, 5}, {2, -1, 1});
    box.Transform(m);
    // y runs 1..3 and is scaled by -1, giving -3..-1; z 1..4 moves by 5 to 6..9.
    EXPECT_EQ(box.min, Vec3(2, -3, 6));
    EXPECT_EQ(box.max, Vec3(4, -1, 9));
}

TEST(BoundingBox, PickRayReachesOnlyAsFarAsItsDirection) {
    // The start-up camera's pick ray through the screen centre: near plane to far plane.
    const Ray ray{{512, 384, -1799}, {0, 0, 2000}};
    struct Case {
        BoundingBox box;
        bool hit;
    };
    // The segment covers z from -1799 to 201, so boxes wholly before or after that range miss even
    // when x and y match.
    const Case cases[] = {
        {Box({500, 370, 0}, {520, 400, 10}), true},
        {Box({500, 370, -1900}, {520, 400, 1000}), true},
        {Box({500, 370, 201}, {520, 400, 300}), true},  // touches the end
        {Box({500, 370, 300}, {520, 400, 400}), false},
        {Box({500, 370, -1900}, {520, 400, -1850}), false},
        {Box({600, 370, 0}, {700, 400, 10}), false},
        {Box({500, 390, 0}, {520, 400, 10}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.box.IntersectsRay(ray), c.hit) << c.box.min.z << " " << c.box.min.x;
    }
}

TEST(BoundingBox, DiagonalSegmentNeedsTheCrossAxes) {
    // Both boxes overlap the segment's x and y ranges; only one lies on the diagonal.
    const Ray ray{{0, 0, 0}, {10, 10, 0}};
    EXPECT_TRUE(Box({4, 4, -1}, {6, 6, 1}).IntersectsRay(ray));
    // On the diagonal x equals y, so no point has x of at least 6 and y of at most 1.
    EXPECT_FALSE(Box({6, 0, -1}, {8, 1, 1}).IntersectsRay(ray));
    EXPECT_FALSE(Box({0, 6, -1}, {1, 8, 1}).IntersectsRay(ray));
}

TEST(BoundingBox, ZeroDirectionIntersectsAsAPoint) {
    const BoundingBox box = Box({-1, -1, -1}, {1, 1, 1});
    EXPECT_TRUE(box.IntersectsRay({{0.5f, 0, 0}, {0, 0, 0}}));
    EXPECT_FALSE(box.IntersectsRay({{2, 0, 0}, {0, 0, 0}}));
}

TEST(BoundingBox, RayDistanceInMultiplesOfTheDirection) {
    const BoundingBox box = Box({-1, -1, -1}, {1, 1, 1});
    struct Case {
        Ray ray;
        bool hit;
        float t;
    };
    const Case cases[] = {
        {{{0, 0, -10}, {0, 0, 1}}, true, 9},
        {{{0, 0, -10}, {0, 0, 2}}, true, 4.5f},
        {{{-2, -2, 0}, {1, 1, 0}}, true, 1},
        // From inside: the distance to the exit face.
        {{{0, 0, 0}, {0, 0, 1}}, true, 1},
        {{{0.5f, 0, 0}, {2, 0, 0}}, true, 0.25f},
        {{{0, 0.5f, 0.5f}, {0, -0.5f, 0}}, true, 3},
        // Past the box: a hit behind the origin, at a negative distance.
        {{{0, 0, 10}, {0, 0, 1}}, true, -9},
        {{{5, 0, -10}, {0, 0, 1}}, false, 0},
        {{{-2, 0, 0}, {1, 3, 0}}, false, 0},
        {{{0, 0, 0}, {0, 0, 0}}, false, 0},
    };
    for (const Case& c : cases) {
        // The distance is compared only for hits; what a miss leaves in t is not laid down here.
        float t = 123.0f;
        EXPECT_EQ(box.RayDistance(c.ray, t), c.hit) << c.ray.origin.x << " " << c.ray.origin.z;
        if (c.hit) {
            EXPECT_FLOAT_EQ(t, c.t);
        }
    }
}

TEST(BoundingBox, RayParallelToAFlatBoxHitsOnlyInItsPlane) {
    // Puzzle pieces are flat boxes with a zero z range.
    const BoundingBox flat = Box({0, 0, 0}, {10, 10, 0});
    float t = 0;
    EXPECT_TRUE(flat.RayDistance({{-5, 5, 0}, {1, 0, 0}}, t));
    EXPECT_FLOAT_EQ(t, 5);
    // Parallel to the plane but one unit above it, the ray can never reach z = 0.
    EXPECT_FALSE(flat.RayDistance({{-5, 5, 1}, {1, 0, 0}}, t));
    EXPECT_TRUE(flat.RayDistance({{5, 5, -100}, {0, 0, 1}}, t));
    EXPECT_FLOAT_EQ(t, 100);
}

}  // namespace
