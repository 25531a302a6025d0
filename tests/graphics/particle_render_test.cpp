// Particle systems drawing on the recording device: one indexed draw over the shared quad
// indices with depth off, the texture of the definition or none, batches past 16384 quads,
// nothing at all without particles; and the quads face the last camera's view even after that
// camera is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numbers>

#include "core/resources/resource_manager.h"
#include "graphics/camera.h"
#include "graphics/particles/particle_system.h"
#include "graphics/texture_resource.h"
#include "image_fixtures.h"
#include "particle_fixtures.h"
#include "support/graphics_fixture.h"
#include "support/temp_dir.h"

namespace {

using particle_test::Steady;

class ParticleRenderTest : public testing::Test {
protected:
    void SetUp() override {
        // The resource types have to be registered before the texture test can create a resource
        // from the "png" extension.
        RegisterGraphicsResourceTypes();
        ASSERT_TRUE(fixture.Create(1024, 768));
    }

    // A system of `count` resting particles that live long.
    std::unique_ptr<cParticleSystem> Running(ParticleDefinition& d, int count) {
        d = Steady(0.25f, 100, 100, true);
        // One emission is capped at kMaxEmissionCount, so larger counts are reached over several
        // updates and may overshoot: 20000 takes two emissions of 16384 and gives 32768 particles.
        d.emissionCount = std::min(count, kMaxEmissionCount);
        // The system is built on the caller's definition. The tests declare that definition before
        // the system, so it is destroyed after it.
        auto system = std::make_unique<cParticleSystem>(d);
        system->Play("main");
        // Each update lasts exactly one period and so brings one emission; a life of 100 s keeps
        // the earlier ones alive. For a count of 0 the loop must not run at all, since made would
        // never grow.
        for (int made = 0; made < count; made += d.emissionCount) system->Update(0.25f);
        return system;
    }

    std::vector<std::string> Draws() { return fixture.device().CallsStartingWith("DrawIndexed"); }

    testing_support::GraphicsFixture fixture;
};

TEST_F(ParticleRenderTest, OneDrawOfAllQuadsWithDepthOffAndTheVerticesInOrder) {
    ParticleDefinition d;
    auto system = Running(d, 3);
    fixture.graphics().BeginFrame();
    fixture.device().ClearCalls();
    system->Render();
    // Three particles make 3 * 4 = 12 vertices and 3 * 2 = 6 triangles.
    EXPECT_EQ(Draws(), (std::vector<std::string>{"DrawIndexedPrimitive(0, 0, 12, 0, 6)"}));
    const std::vector<std::string> calls = fixture.device().CallTexts();
    // Gives the position of the first matching call. A call that was never recorded gives the size
    // of the list and so ranks behind all others.
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    EXPECT_LT(at("SetTexture(0, null)"), at("SetRenderState(ZEnable, 0)"));
    EXPECT_LT(at("SetRenderState(ZEnable, 0)"), at("DrawIndexedPrimitive(0, 0, 12, 0, 6)"));
    EXPECT_LT(at("DrawIndexedPrimitive(0, 0, 12, 0, 6)"), at("SetRenderState(ZEnable, 1)"));
    // Render must leave depth on and the world matrix at identity, or the next thing drawn would
    // inherit the particles' settings.
    EXPECT_TRUE(fixture.graphics().IsDepthOn());
    EXPECT_EQ(fixture.graphics().GetWorldMatrix(), kIdentityMatrix);

    // The accessor hands out a const buffer, while locking it needs a non-const one. The test only
    // reads through the lock and releases it at the end.
    auto& buffer = const_cast<cVertexBuffer&>(system->GetVertexBuffer());
    ASSERT_EQ(buffer.GetUsed(), 12u);
    const auto* vertices = static_cast<const ParticleVertex*>(buffer.Lock(0, 0, true));
    ASSERT_NE(vertices, nullptr);
    for (size_t p = 0; p < 3; ++p) {
        // Particle p owns vertices 4p to 4p + 3. The shared indices rely on this order, with no
        // gaps between quads.
        EXPECT_EQ(std::memcmp(vertices + 4 * p, system->GetParticles()[p]->GetVertices(),
                              4 * sizeof(ParticleVertex)),
                  0);
    }
    buffer.Unlock();
}

TEST_F(ParticleRenderTest, MoreQuadsThanTheIndicesAddressDrawInBatches) {
    ParticleDefinition d;
    auto system = Running(d, 20000);
    ASSERT_EQ(system->GetParticles().size(), 2u * 16384);
    fixture.graphics().BeginFrame();
    fixture.device().ClearCalls();
    system->Render();
    // 16384 quads have 65536 vertices, as many as a 16-bit index can address. The second draw
    // reuses the same indices and moves the base vertex to 65536 instead.
    EXPECT_EQ(Draws(),
              (std::vector<std::string>{"DrawIndexedPrimitive(0, 0, 65536, 0, 32768)",
                                        "DrawIndexedPrimitive(65536, 0, 65536, 0, 32768)"}));
}

TEST_F(ParticleRenderTest, NoSystemHoldsMoreThanFourDrawsOfParticles) {
    ParticleDefinition d;
    // Five emissions of 16384 would make 81920 particles; the system stops at 4 * 16384 = 65536.
    auto system = Running(d, 80000);
    EXPECT_EQ(system->GetParticles().size(), 4u * 16384);
    fixture.device().ClearCalls();
    system->Render();
    EXPECT_EQ(Draws().size(), 4u);
}

TEST_F(ParticleRenderTest, NoParticlesDrawNothing) {
    ParticleDefinition d;
    auto system = Running(d, 0);
    fixture.device().ClearCalls();
    system->Render();
    // Even the texture and depth states stay untouched, since the check covers every call and not
    // just draws.
    EXPECT_TRUE(fixture.device().Calls().empty());
}

TEST_F(ParticleRenderTest, TheDefinitionsTextureIsHeldAndDrawn) {
    testing_support::TempDir dir;
    const auto png = image_fixtures::Png(image_fixtures::Solid(4, 4, 0xffffffff));
    ResourceSource source;
    source.path = dir.Write("glint.png", std::string(png.begin(), png.end())).string();
    std::unique_ptr<cResource> texture(
        cResourceManager::Instance()->CreateResourceByExtension("png", "glint", source));
    // The texture must be registered under its name before the system is built, because the
    // definition refers to it only as "glint".
    texture->Register();
    ParticleDefinition d = Steady(0.25f, 10, 10, true);
    d.texture = "glint";
    {
        cParticleSystem system(d);
        // The reference is taken on construction, before anything plays.
        EXPECT_EQ(texture->GetRefCount(), 1);
        system.Play("main");
        system.Update(0.25f);
        fixture.device().ClearCalls();
        system.Render();
        EXPECT_EQ(fixture.device().CallsStartingWith("SetTexture(0"),
                  (std::vector<std::string>{"SetTexture(0, texture)"}));
    }
    // Leaving the inner block destroyed the system, which must give its reference back before the
    // texture is unregistered.
    EXPECT_EQ(texture->GetRefCount(), 0);
    texture->Unregister();
}

TEST_F(ParticleRenderTest, QuadsFaceTheLastCameraAfterItIsGone) {
    auto camera = std::make_unique<cCamera>();
    camera->SetOrtho(0, 0, 1024, 768, 0, 1000);
    camera->Apply(fixture.graphics());
    // What a camera turned about z would set when applied.
    Matrix view;
    MakeRotationZMatrix(view, std::numbers::pi_v<float> / 2);
    // The turned view is set directly on the graphics, so it differs from the camera's own. Quads
    // that asked the camera for its view would face the wrong way.
    fixture.graphics().SetViewProjectionTransforms(view, camera->GetProjection());
    fixture.graphics().SetCurrentCamera(camera.get());
    // The camera is destroyed while it is still the current one; the update below must work from
    // the stored view alone.
    camera.reset();
    ParticleDefinition d = Steady(0.25f, 10, 10, true);
    d.size = 2;
    cParticleSystem system(d);
    system.Play("main");
    system.Update(0.25f);
    ASSERT_EQ(system.GetParticles().size(), 1u);
    // Size 2 puts each corner 1 unit from the centre along right and up. Vertex 0 is centre -
    // right - up: with right (0, -1) and up (1, 0) that gives (-1, 1).
    const ParticleVertex* v = system.GetParticles()[0]->GetVertices();
    // Right is the view's first column (-y), up its second (+x).
    EXPECT_NEAR(v[0].x, -1, 1e-4f);
    EXPECT_NEAR(v[0].y, 1, 1e-4f);
}

}  // namespace
