#include "graphics/math/frustum.h"

#include <gtest/gtest.h>

#include "math_expect.h"

namespace {

TEST(Frustum, PlanesOfTheIdentityAreTheClipCube) {
    Frustum f;
    f.FromMatrix(kIdentityMatrix);
    EXPECT_EQ(f.planes[Frustum::kLeft], Plane(1, 0, 0, 1));
    EXPECT_EQ(f.planes[Frustum::kRight], Plane(-1, 0, 0, 1));
    EXPECT_EQ(f.planes[Frustum::kTop], Plane(0, -1, 0, 1));
    EXPECT_EQ(f.planes[Frustum::kBottom], Plane(0, 1, 0, 1));
    EXPECT_EQ(f.planes[Frustum::kFar], Plane(0, 0, -1, 1));
    EXPECT_EQ(f.planes[Frustum::kNear], Plane(0, 0, 1, 0));
}

TEST(Frustum, PlanesOfTheStartUpCamera) {
    // view x projection of the camera at z -1800 with the 1024 x 768 ortho, near 1, far 2000.
    const Matrix viewProjection = MatrixOf({2.0f / 1024, 0, 0, 0, 0, 2.0f / 768, 0, 0, 0, 0,
                                            1.0f / 1999, 0, -1, -1, 1799.0f / 1999, 1});
    Frustum f;
    f.FromMatrix(viewProjection);
    ExpectPlaneNear(f.planes[Frustum::kLeft], {2.0f / 1024, 0, 0, 0});
    ExpectPlaneNear(f.planes[Frustum::kRight], {-2.0f / 1024, 0, 0, 2});
    ExpectPlaneNear(f.planes[Frustum::kTop], {0, -2.0f / 768, 0, 2});
    ExpectPlaneNear(f.planes[Frustum::kBottom], {0, 2.0f / 768, 0, 0});
    ExpectPlaneNear(f.planes[Frustum::kFar], {0, 0, -1.0f / 1999, 200.0f / 1999});
    ExpectPlaneNear(f.planes[Frustum::kNear], {0, 0, 1.0f / 1999, 1799.0f / 1999});

    // Every plane faces inwards: the screen centre at z 0 is on the positive side of all six,
    // a point past the far plane (z 200) is not.
    for (const Plane& plane : f.planes) {
        EXPECT_GT(plane.Evaluate({512, 384, 0}), 0.0f);
    }
    EXPECT_LT(f.planes[Frustum::kFar].Evaluate({512, 384, 250}), 0.0f);
    EXPECT_LT(f.planes[Frustum::kNear].Evaluate({512, 384, -1850}), 0.0f);
}

}  // namespace
