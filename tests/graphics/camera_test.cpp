/*
 * Checks an orthographic camera from its settings to its effects: projection and view matrices,
 * frustum planes, rays cast through screen points, and the calls Apply makes on a target. The ray
 * tests link up with the box queries, since a pick is a screen point turned into a ray and then
 * tested against boxes. Nearly all use one camera 1800 units in front of the origin, with a 1024
 * by 768 view and planes at 1 and 2000.
 */
#include "graphics/camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math_expect.h"

namespace {

const Viewport kScreen{0, 0, 1024, 768, 0, 1};

// The cameras of this program stand at (0, 0, z) and look at the origin.
cCamera MakeCamera(float z) {
    cCamera camera;
    camera.SetOrtho(0, 0, 1024, 768, 1, 2000);
    Matrix placement;
    // The position has to be in the matrix before LookAt turns it towards the origin.
    MakeTranslationMatrix(placement, {0, 0, z});
    LookAt(placement, {0, 0, 0});
    // SetView takes the camera's placement in the world; GetView returns the inverse, so z = -1800
    // shows up as +1800.
    camera.SetView(placement);
    return camera;
}

// Stands in for the renderer: each call is noted by name in order, and its arguments are kept for
// comparison.
class RecordingTarget : public cCameraTarget {
public:
    void ApplyViewport() override { calls.push_back("viewport"); }
    void SetViewProjectionTransforms(const Matrix& v, const Matrix& p) override {
        calls.push_back("transforms");
        view = v;
        projection = p;
    }
    void SetViewProjectionMatrix(const Matrix& vp) override {
        calls.push_back("view-projection");
        viewProjection = vp;
    }
    void SetClipRect(bool on, const BoundingBox& box) override {
        calls.push_back(on ? "clip on" : "clip off");
        clipBox = box;
    }
    void EnableDepth(bool on) override { calls.push_back(on ? "depth on" : "depth off"); }
    void SetCurrentCamera(const cCamera* camera) override {
        calls.push_back("current");
        current = camera;
    }

    std::vector<std::string> calls;
    Matrix view = kIdentityMatrix;
    Matrix projection = kIdentityMatrix;
    Matrix viewProjection = kIdentityMatrix;
    BoundingBox clipBox;
    const cCamera* current = nullptr;
};

TEST(Camera, StartUpCameraMatrices) {
    const cCamera camera = MakeCamera(-1800);
    // x 0..1024 and y 0..768 map to -1..1, and view depth 1..2000 maps to 0..1 as (z - 1) / 1999.
    ExpectMatrixNear(camera.GetProjection(),
                     MatrixOf({2.0f / 1024, 0, 0, 0, 0, 2.0f / 768, 0, 0, 0, 0, 1.0f / 1999, 0, -1,
                               -1, -1.0f / 1999, 1}),
                     1e-7f);
    EXPECT_EQ(camera.GetView(), MatrixOf({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1800, 1}));
    EXPECT_EQ(camera.GetFarDistance(), 2000);
}

TEST(Camera, ScreenPointsBecomeRaysFromTheNearPlane) {
    struct Case {
        float cameraZ;
        Vec3 screen;
        Vec3 origin;
    };
    // Screen y is flipped, so 668 becomes 768 - 668 = 100. The origin sits one unit in front of
    // the camera, on the near plane: -1800 + 1 = -1799.
    const Case cases[] = {
        {-1800, {512, 384, 0}, {512, 384, -1799}}, {-1800, {0, 0, 0}, {0, 768, -1799}},
        {-1800, {1024, 768, 0}, {1024, 0, -1799}}, {-1500, {100, 668, 0}, {100, 100, -1499}},
        {-1000, {512, 384, 0}, {512, 384, -999}},
    };
    for (const Case& c : cases) {
        const std::optional<Ray> ray =
            MakeCamera(c.cameraZ).ScreenToRay(c.screen, kIdentityMatrix, kScreen);
        ASSERT_TRUE(ray.has_value());
        ExpectVecNear(ray->origin, c.origin, 1e-3f);
        EXPECT_EQ(ray->direction, Vec3(0, 0, 2000));
    }
    const std::optional<Ray> centre =
        MakeCamera(-1800).ScreenToRay({512, 384, 0}, kIdentityMatrix, kScreen);
    // The direction is as long as the far distance, not the 1999 between the planes, so the ray
    // ends at -1799 + 2000 = 201, one unit beyond the far plane.
    EXPECT_NEAR(centre->origin.z + centre->direction.z, 201, 1e-3f);
}

TEST(Camera, PickRayHitsTheBoxUnderTheCursor) {
    const cCamera camera = MakeCamera(-1800);
    BoundingBox centreBox;
    centreBox.FromPoints({500, 370, -10}, {520, 400, 10});
    BoundingBox cornerBox;
    cornerBox.FromPoints({90, 650, 0}, {110, 680, 0});

    const Ray atCentre = *camera.ScreenToRay({510, 380, 0}, kIdentityMatrix, kScreen);
    EXPECT_TRUE(centreBox.IntersectsRay(atCentre));
    EXPECT_FALSE(cornerBox.IntersectsRay(atCentre));
    // Screen y grows downwards, world y upwards: screen (100, 100) is world (100, 668).
    const Ray atCorner = *camera.ScreenToRay({100, 100, 0}, kIdentityMatrix, kScreen);
    EXPECT_FALSE(centreBox.IntersectsRay(atCorner));
    EXPECT_TRUE(cornerBox.IntersectsRay(atCorner));
    float t = 0;
    ASSERT_TRUE(cornerBox.RayDistance(atCorner, t));
    // t counts whole directions of length 2000. The flat box lies at z = 0, 1799 from the origin
    // of the ray, so t is about 0.8995.
    EXPECT_NEAR(t * 2000, 1799, 1e-2f);
}

TEST(Camera, RayOfAMovedCameraObjectIsInItsOwnSpace) {
    const cCamera camera = MakeCamera(-1800);
    Matrix world;
    MakeTranslationMatrix(world, {0, 100, 0});
    const std::optional<Ray> ray = camera.ScreenToRay({512, 384, 0}, world, kScreen);
    ASSERT_TRUE(ray.has_value());
    // The ray is carried into the object's space by the inverse of its world matrix: an object
    // raised by 100 sees the point at y 384 - 100 = 284.
    ExpectVecNear(ray->origin, {512, 284, -1799}, 1e-3f);
}

TEST(Camera, NoRayThroughADegenerateWorldOrViewport) {
    const cCamera camera = MakeCamera(-1800);
    Matrix flattened = kIdentityMatrix;
    // With the x scale at zero the matrix has no inverse, so there is no object space to carry the
    // ray into and the result is empty.
    flattened._11 = 0;
    EXPECT_FALSE(camera.ScreenToRay({512, 384, 0}, flattened, kScreen).has_value());
    EXPECT_FALSE(camera.ScreenToRay({512, 384, 0}, kIdentityMatrix, Viewport{}).has_value());
}

TEST(Camera, FrustumFollowsTheViewWhicheverIsSetFirst) {
    cCamera viewFirst;
    Matrix placement;
    MakeTranslationMatrix(placement, {0, 0, -1800});
    // No LookAt is needed here, because an unturned camera at z = -1800 already faces the origin
    // along +z.
    viewFirst.SetView(placement);
    viewFirst.SetOrtho(0, 0, 1024, 768, 1, 2000);
    const cCamera orthoFirst = MakeCamera(-1800);
    // The const reference gives both addresses in the loop below the same pointer type, which the
    // braced list needs.
    const cCamera& viewFirstCamera = viewFirst;
    for (const cCamera* camera : {&viewFirstCamera, &orthoFirst}) {
        const Frustum& f = camera->GetFrustum();
        // Inside: x 0..1024, y 0..768, z -1799..200 in the world.
        ExpectPlaneNear(f.planes[Frustum::kRight], {-2.0f / 1024, 0, 0, 2});
        // Planes point inwards and are zero on the boundary: (z + 1799) / 1999 vanishes at -1799,
        // is positive at -1790 and negative at -1810.
        ExpectPlaneNear(f.planes[Frustum::kNear], {0, 0, 1.0f / 1999, 1799.0f / 1999});
        ExpectPlaneNear(f.planes[Frustum::kFar], {0, 0, -1.0f / 1999, 200.0f / 1999});
        EXPECT_GT(f.planes[Frustum::kNear].Evaluate({512, 384, -1790}), 0.0f);
        EXPECT_LT(f.planes[Frustum::kNear].Evaluate({512, 384, -1810}), 0.0f);
    }
}

TEST(Camera, ApplyMakesItCurrentInOrder) {
    cCamera camera = MakeCamera(-1800);
    RecordingTarget target;
    camera.Apply(target);
    // The whole sequence is compared, so an added, dropped or moved call fails the test; the next
    // test relies on these positions.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"viewport", "transforms", "view-projection",
                                                      "clip off", "depth on", "current"}));
    EXPECT_EQ(target.view, camera.GetView());
    EXPECT_EQ(target.projection, camera.GetProjection());
    // The view shift joins the projection offset: (1800 - 1) / 1999 = 1799 / 1999.
    ExpectMatrixNear(target.viewProjection,
                     MatrixOf({2.0f / 1024, 0, 0, 0, 0, 2.0f / 768, 0, 0, 0, 0, 1.0f / 1999, 0, -1,
                               -1, 1799.0f / 1999, 1}),
                     1e-6f);
    EXPECT_EQ(target.current, &camera);
}

TEST(Camera, ClipRectAndDepthTakeEffectAtTheNextApply) {
    cCamera camera = MakeCamera(-1800);
    BoundingBox box;
    box.FromPoints({100, 200, 0}, {300, 400, 0});
    camera.SetClipRect(true, box);
    camera.SetDepthOn(false);
    EXPECT_TRUE(camera.IsClipOn());
    EXPECT_FALSE(camera.IsDepthOn());

    RecordingTarget target;
    camera.Apply(target);
    // Entries 3 and 4 are the clip and depth calls in the order of Apply.
    EXPECT_EQ(target.calls[3], "clip on");
    EXPECT_EQ(target.calls[4], "depth off");
    EXPECT_EQ(target.clipBox.min, Vec3(100, 200, 0));
    EXPECT_EQ(target.clipBox.max, Vec3(300, 400, 0));

    camera.SetClipRect(false, box);
    // Cleared so that index 3 refers to the second Apply and not the first.
    target.calls.clear();
    camera.Apply(target);
    EXPECT_EQ(target.calls[3], "clip off");
}

}  // namespace
