// Model instances: drawing per material on the recording device, hit tests, texture offsets,
// and copies that never share what an instance owns.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/resource_fixtures.h"
#include "graphics/model/model_controller.h"
#include "graphics/model/morphing_animator.h"
#include "graphics/shader_resource.h"
#include "graphics/texture_resource.h"
#include "graphics/vertex_buffer.h"
#include "image_fixtures.h"
#include "math_expect.h"
#include "model_fixtures.h"
#include "support/graphics_fixture.h"

namespace {

using namespace model_test;
using testing::ElementsAre;
using testing_support::GraphicsFixture;

// Each test builds its own graphics fixture, whose device records calls as text. The tests clear
// that record after constructing the instance, so a list compared later holds only what Render
// issued, not the calls made while resources were created.
class ModelInstanceTest : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against a device that
    // was not created.
    void SetUp() override { ASSERT_TRUE(m_fixture.Create(1024, 768)); }

    GraphicsFixture m_fixture;
};

TEST_F(ModelInstanceTest, DrawsEachMaterialWithTheColourAsTextureFactor) {
    ModelData data = SkinnedStrip();
    data.animationSets.clear();
    // The leading numbers are the first index and the triangle count. The first material covers
    // indices 0 to 5 (2 triangles of 3), so the second starts at 6, as the last two arguments of
    // the recorded draws show.
    data.materials = {ModelMaterial{0, 2, {}, {}, {}, {""}}, ModelMaterial{6, 2, {}, {}, {}, {}}};
    RegisteredModel model("two_materials", data);
    cModelController instance(model.Holder());
    m_fixture.device().ClearCalls();
    const int trianglesBefore = m_fixture.graphics().GetTriangleCount();
    // Color takes alpha first. 0.5 * 255 = 127.5 is cut to 127 = 0x7f and red 1.0 becomes 0xff,
    // which gives the factor 0x7fff0000.
    instance.Render(Color{0.5f, 1.0f, 0.0f, 0.0f});
    EXPECT_THAT(m_fixture.device().CallsStartingWith("DrawIndexedPrimitive"),
                ElementsAre("DrawIndexedPrimitive(0, 0, 6, 0, 2)",
                            "DrawIndexedPrimitive(0, 0, 6, 6, 2)"));
    EXPECT_EQ(m_fixture.graphics().GetTriangleCount(), trianglesBefore + 4);
    // One call is expected for two materials: the colour belongs to the whole Render, not to each
    // draw.
    EXPECT_THAT(m_fixture.device().CallsStartingWith("SetRenderState(TextureFactor"),
                ElementsAre("SetRenderState(TextureFactor, 2147418112)"));  // 0x7fff0000
    const auto stageZero = m_fixture.device().CallsStartingWith("SetTextureStageState(0");
    EXPECT_THAT(stageZero, testing::Contains("SetTextureStageState(0, ColorArg2, 3)"));
    EXPECT_THAT(stageZero, testing::Contains("SetTextureStageState(0, AlphaOp, 4)"));
    // Stage 0 without a texture reads white rather than the previous draw's texture, for an
    // empty name and for a material without names alike.
    EXPECT_THAT(m_fixture.device().CallsStartingWith("SetTexture(0"),
                ElementsAre("SetTexture(0, null)", "SetTexture(0, null)"));
}

TEST_F(ModelInstanceTest, MaterialsBindTheirTexturesWithTheInstancesOffset) {
    RegisteredResource<cResourceTexture> wall(
        "wall", image_fixtures::Png(image_fixtures::Solid(4, 4, 0xff00ff00)));
    // The model says "Wall" while the resource is registered as "wall"; the lookup still succeeds
    // and the material reports the lower-case name.
    ModelData data = Quad(10, 10, "Wall");
    // An empty second name gives the material two names, so index 1 is an empty entry and index 2
    // below lies past the end. Both have to read as an empty string.
    data.materials[0].textureNames.push_back("");
    RegisteredModel model("quad", data);
    cModelController instance(model.Holder());
    cMaterialController& material = instance.GetMaterials()[0];
    EXPECT_EQ(material.GetTextureName(0), "wall");
    EXPECT_EQ(material.GetTextureName(1), "");
    EXPECT_EQ(material.GetTextureName(2), "");
    ASSERT_NE(material.GetTextures()[0], nullptr);
    // Comparing pointers proves that the material uses the registered resource's own texture and
    // not a second one made from the same image.
    EXPECT_EQ(material.GetTextures()[0], wall.get()->GetTexture());
    instance.SetTextureOffset(0.25f, 0.5f);
    m_fixture.device().ClearCalls();
    instance.Render(Color{1, 1, 1, 1});
    EXPECT_THAT(m_fixture.device().CallsStartingWith("SetTexture(0"),
                ElementsAre("SetTexture(0, texture)"));
    // The offset belongs in the third row of the matrix, not the fourth, because two-dimensional
    // texture coordinates are transformed with an implied 1 in third place.
    EXPECT_THAT(m_fixture.device().CallsStartingWith("SetTransform(3"),
                ElementsAre("SetTransform(3, [1 0 0 0 | 0 1 0 0 | 0.25 0.5 1 0 | 0 0 0 1])"));
}

const char kTwoPassEffect[] = R"(<effect><technique name="main">
<pass><vertex>void main() {}</vertex><fragment>void main() {}</fragment></pass>
<pass><vertex>void main() {}</vertex><fragment>void main() {}</fragment></pass>
</technique></effect>)";

TEST_F(ModelInstanceTest, AModelNamingAShaderDrawsEachMaterialOncePerPass) {
    // The - 1 leaves out the string's terminating zero, so the resource holds just the effect
    // text. The shader is registered before the instance is built, which already has its effect
    // when HasEffect is asked.
    RegisteredResource<cShaderResource> shader(
        "tint", std::vector<uint8_t>(kTwoPassEffect, kTwoPassEffect + sizeof(kTwoPassEffect) - 1));
    ModelData data = Quad(10, 10, "");
    data.shaderName = "tint";
    RegisteredModel model("quad", data);
    cModelController instance(model.Holder());
    ASSERT_TRUE(instance.HasEffect());
    m_fixture.device().ClearCalls();
    const int trianglesBefore = m_fixture.graphics().GetTriangleCount();
    instance.Render(Color{1, 1, 1, 1});
    // Passes run inside a material: the same index range is drawn again for pass 1 before any
    // other material would follow.
    EXPECT_THAT(m_fixture.device().CallsStartingWith("DrawIndexedPrimitive"),
                ElementsAre("DrawIndexedPrimitive(0, 0, 4, 0, 2) effect pass 0",
                            "DrawIndexedPrimitive(0, 0, 4, 0, 2) effect pass 1"));
    // The counter grows by the quad's 2 triangles, although the two passes send 4 to the device.
    // Without an effect, each material counts once as well.
    EXPECT_EQ(m_fixture.graphics().GetTriangleCount(), trianglesBefore + 2);
    // With an effect the instance colour does not travel through the texture factor, so this state
    // must not be touched.
    EXPECT_TRUE(m_fixture.device().CallsStartingWith("SetRenderState(TextureFactor").empty());
}

TEST_F(ModelInstanceTest, AnUnknownShaderIsReportedAndTheModelDrawsWithoutEffect) {
    // The catcher has to exist before the model and the instance are built, since the message is
    // logged by then and not during Render.
    resource_test::LogCatcher log;
    ModelData data = Quad(10, 10, "");
    data.shaderName = "no_such_shader";
    RegisteredModel model("quad", data);
    cModelController instance(model.Holder());
    EXPECT_FALSE(instance.HasEffect());
    EXPECT_TRUE(log.Contains("shader[no_such_shader] not found"));
    m_fixture.device().ClearCalls();
    instance.Render(Color{1, 1, 1, 1});
    EXPECT_THAT(m_fixture.device().CallsStartingWith("DrawIndexedPrimitive"),
                ElementsAre("DrawIndexedPrimitive(0, 0, 4, 0, 2)"));
}

TEST_F(ModelInstanceTest, AnUnknownModelDrawsNothingAndIsNeverHit) {
    cModelController instance(ModelHolder("no_such_model"));
    m_fixture.device().ClearCalls();
    instance.Render(Color{1, 1, 1, 1});
    // The whole record is checked, not just the draws: without a model, Render must not even
    // change a render state.
    EXPECT_TRUE(m_fixture.device().Calls().empty());
    EXPECT_FALSE(instance.HitTest(Ray{{0, 0, -10}, {0, 0, 20}}));
    EXPECT_EQ(instance.GetAnimator(), nullptr);
}

// The ray is an origin followed by a direction, and the direction need not have unit length.
struct RayCase {
    const char* name;
    Ray ray;
    bool hit;
};

TEST_F(ModelInstanceTest, HitTestsTheTrianglesInFrontOfTheRay) {
    // The quad lies in the plane z = 0 and spans -50 to 50 on x and y, so x = 49 hits and x = 51
    // misses. Hits count from both sides, but only ahead of the origin. The slanted ray reaches
    // the plane after 10 steps of (2, 1, 1), at (0, 10, 0).
    RegisteredModel model("quad", Quad(100, 100));
    cModelController instance(model.Holder());
    const RayCase cases[] = {
        {"centre", {{0, 0, -10}, {0, 0, 1}}, true},
        {"near a corner", {{49, -49, -10}, {0, 0, 1}}, true},
        {"outside", {{51, 0, -10}, {0, 0, 1}}, false},
        {"behind the origin", {{0, 0, 10}, {0, 0, 1}}, false},
        {"from behind, towards it", {{0, 0, 10}, {0, 0, -1}}, true},
        {"along the plane", {{-100, 0, 0}, {1, 0, 0}}, false},
        {"slanted", {{-20, 0, -10}, {2, 1, 1}}, true},
    };
    for (const RayCase& c : cases) EXPECT_EQ(instance.HitTest(c.ray), c.hit) << c.name;
}

TEST_F(ModelInstanceTest, IntersectGivesTheNearestPointOrTheFarDefault) {
    RegisteredModel model("quad", Quad(100, 100));
    cModelController instance(model.Holder());
    Vec3 point;
    EXPECT_TRUE(instance.Intersect(Ray{{10, 20, -30}, {0, 0, 1}}, point));
    ExpectVecNear(point, {10, 20, 0});
    EXPECT_FALSE(instance.Intersect(Ray{{200, 0, -30}, {0, 0, 2}}, point));
    // A miss still fills in the point, 100000 units along the ray: -30 + 100000 = 99970. The
    // direction has length 2 here, which shows that it is normalised first; otherwise z would be
    // 199970.
    ExpectVecNear(point, {200, 0, 99970});
    // A ray in the quad's own plane meets its edges: the nearest is the left edge.
    EXPECT_TRUE(instance.Intersect(Ray{{-80, 10, 0}, {1, 0, 0}}, point));
    ExpectVecNear(point, {-50, 10, 0});
}

TEST_F(ModelInstanceTest, HitTestsFollowTheAnimatedVerticesWithoutMarkingThemForUpload) {
    RegisteredModel model("morph", Morph(2.0f, false));
    cModelController instance(model.Holder());
    const Ray ray{{120, 0, -10}, {0, 0, 1}};
    // At rest the shape does not reach x = 120. The same ray hits only once the animation has
    // moved the right edge to 125, so a hit test on the model's unmoved vertices would fail below.
    EXPECT_FALSE(instance.HitTest(ray));
    instance.GetAnimator()->Play(0, AnimationParams{1, "open", 0, 0, false});
    instance.Update(1.5f);  // key time 1.5: the right edge at x 125
    cVertexBuffer* vertices = instance.GetPrivateVertices();
    ASSERT_NE(vertices, nullptr);
    // Taking the changes with an empty callback clears what Update marked. Anything pending
    // afterwards can only come from the hit test.
    vertices->GetDeviceBuffer()->Shadow().TakeChanges(false, [](const uint8_t*, size_t, size_t) {});
    EXPECT_TRUE(instance.HitTest(ray));
    // Hit testing only reads the vertices. If it marked them as changed, each test would cause a
    // needless upload.
    EXPECT_FALSE(vertices->GetDeviceBuffer()->Shadow().HasChanges());
}

TEST_F(ModelInstanceTest, TextureOffsetsAreTheInstancesOwn) {
    RegisteredModel model("sheet", Sheet(16, "walk", {0, 8, 1, true}));
    cModelController a(model.Holder());
    cModelController b(model.Holder());
    a.GetAnimator()->Play(0, AnimationParams{1, "walk", 0, 0, false});
    b.GetAnimator()->Play(0, AnimationParams{1, "walk", 0, 0, false});
    // The 8 frames last one second, so 0.5 s gives frame 4 and 0.75 s frame 6. On a sheet of 4 by
    // 4 these are column 0 and column 2 of row 1, hence the offsets (0, 0.25) and (0.5, 0.25).
    a.Update(0.5f);
    b.Update(0.75f);
    EXPECT_EQ(a.GetMaterials()[0].offsetU, 0.0f);
    EXPECT_EQ(a.GetMaterials()[0].offsetV, 0.25f);
    EXPECT_EQ(b.GetMaterials()[0].offsetU, 0.5f);
    EXPECT_EQ(b.GetMaterials()[0].offsetV, 0.25f);
}

TEST_F(ModelInstanceTest, ANewModelReplacesTheAnimatorAndThePrivateVertices) {
    RegisteredModel morph("morph", Morph(1, true));
    RegisteredModel quad("quad", Quad(10, 10));
    cModelController instance(morph.Holder());
    EXPECT_NE(dynamic_cast<cMorphingAnimator*>(instance.GetAnimator()), nullptr);
    EXPECT_NE(instance.GetPrivateVertices(), nullptr);
    EXPECT_EQ(instance.GetVerticesInUse(), instance.GetPrivateVertices());
    // Replacing the model has to drop everything sized for the old one. The quad needs no
    // animator, so drawing falls back to the vertex buffer held by the model itself.
    instance.SetModel(quad.Holder());
    EXPECT_EQ(instance.GetAnimator(), nullptr);
    EXPECT_EQ(instance.GetPrivateVertices(), nullptr);
    EXPECT_EQ(instance.GetVerticesInUse(), &instance.GetModel()->GetVertexBuffer());
}

// Reads the bytes the buffer keeps in its shadow, so vertices can be inspected without locking the
// buffer.
const uint8_t* ShadowOf(const cVertexBuffer* buffer) {
    return buffer->GetDeviceBuffer()->Shadow().Data();
}

TEST_F(ModelInstanceTest, CopiesAnimateOnTheirOwnVertices) {
    RegisteredModel model("morph", Morph(2.0f, true));
    RegisteredModel quad("quad", Quad(10, 10));
    // The source lives on the heap so that it can be destroyed while its copies go on animating.
    auto source = std::make_unique<cModelController>(model.Holder());
    source->GetAnimator()->Play(0, AnimationParams{1, "open", 0, 0, false});
    source->Update(0.5f);
    cModelController copy(*source);
    // The target starts out with a different, unanimated model, so the assignment has to create
    // private vertices and an animator, not just overwrite existing ones.
    cModelController assigned(quad.Holder());
    assigned = *source;
    for (cModelController* target : {&copy, &assigned}) {
        ASSERT_NE(target->GetPrivateVertices(), nullptr);
        EXPECT_NE(target->GetPrivateVertices(), source->GetPrivateVertices());
        EXPECT_EQ(target->GetVerticesInUse(), target->GetPrivateVertices());
        EXPECT_NE(target->GetAnimator(), source->GetAnimator());
    }
    // Any pointer that a copy still kept into the source would dangle from here on, and the
    // updates below would use it.
    source.reset();
    // Both copies carry on from the source's time of 0.5: 0.5 + 0.5 = 1.0 for one and 0.5 + 1.0 =
    // 1.5 for the other. Their different results show that neither writes into the other's
    // vertices.
    copy.Update(0.5f);     // key time 1.0: x 100
    assigned.Update(1.0f);  // key time 1.5: x 125
    EXPECT_EQ(VertexOf(ShadowOf(copy.GetPrivateVertices()), 2).x, 100.0f);
    EXPECT_EQ(VertexOf(ShadowOf(assigned.GetPrivateVertices()), 2).x, 125.0f);
    // Assigning an instance without private vertices drops the target's.
    cModelController plain(quad.Holder());
    assigned = plain;
    EXPECT_EQ(assigned.GetPrivateVertices(), nullptr);
    EXPECT_EQ(assigned.GetAnimator(), nullptr);
    EXPECT_EQ(assigned.GetVerticesInUse(), &assigned.GetModel()->GetVertexBuffer());
}

}  // namespace
