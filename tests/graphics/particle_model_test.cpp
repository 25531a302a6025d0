// Particles spread over a model instance: rays from the rim of the model's box towards its
// origin find its outline; surface-only particles start on it, the others anywhere between
// it and the origin, all carried to the placement. An instance without a model emits at the
// placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "graphics/model/model_controller.h"
#include "graphics/particles/particle_system.h"
#include "model_fixtures.h"
#include "particle_fixtures.h"
#include "support/graphics_fixture.h"

namespace {

class ParticleModelTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture.Create(1024, 768));
        SeedRandom(5);
        definition = particle_test::Steady(0.25f, 10, 10, true);
        definition.emissionCount = 40;
        MakeTranslationMatrix(placement, {300, 200, 0});
    }

    // Where each particle of one emission over the instance starts, less the placement.
    std::vector<Vec3> Starts(const cModelController& instance, bool surfaceOnly) {
        cParticleSystem system(definition);
        system.SetWorldMatrix(placement);
        system.SetEmitterModel(&instance);
        system.SetSurfaceOnly(surfaceOnly);
        system.Play("main");
        system.Update(0.25f);
        std::vector<Vec3> starts;
        for (const auto& particle : system.GetParticles()) {
            starts.push_back(particle->GetPosition() - placement.Translation());
        }
        return starts;
    }

    testing_support::GraphicsFixture fixture;
    ParticleDefinition definition;
    Matrix placement;
};

// How far out of the centre of the 100 x 100 quad a point lies: 50 on its outline.
float Reach(const Vec3& p) {
    return std::max(std::fabs(p.x), std::fabs(p.y));
}

TEST_F(ParticleModelTest, SurfaceOnlyParticlesStartOnTheOutline) {
    model_test::RegisteredModel model("pane", model_test::Quad(100, 100));
    const cModelController instance(model.Holder());
    const std::vector<Vec3> starts = Starts(instance, true);
    ASSERT_EQ(starts.size(), 40u);
    for (const Vec3& p : starts) {
        EXPECT_NEAR(Reach(p), 50, 0.01f) << p.x << "," << p.y;
        EXPECT_EQ(p.z, 0);
    }
}

TEST_F(ParticleModelTest, OtherParticlesStartInsideAndSpreadOut) {
    model_test::RegisteredModel model("pane", model_test::Quad(100, 100));
    const cModelController instance(model.Holder());
    const std::vector<Vec3> starts = Starts(instance, false);
    ASSERT_EQ(starts.size(), 40u);
    int inner = 0;
    for (const Vec3& p : starts) {
        EXPECT_LE(Reach(p), 50.01f) << p.x << "," << p.y;
        if (Reach(p) < 25) ++inner;
    }
    EXPECT_GT(inner, 0);
    EXPECT_LT(inner, 40);
}

TEST_F(ParticleModelTest, AnInstanceWithoutAModelEmitsAtThePlacement) {
    const cModelController empty;
    for (const Vec3& p : Starts(empty, true)) EXPECT_EQ(p, Vec3{});
}

}  // namespace
