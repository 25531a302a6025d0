// Particle systems over fixed time steps: when emissions happen and how old the particles are,
// presets that end or loop, turning, fading, colour keys at chosen times, and the camera view
// the quads face.
#include "graphics/particles/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/random.h"
#include "graphics/math/color.h"
#include "particle_fixtures.h"

namespace {

using particle_test::Steady;

std::vector<size_t> CountsOverSteps(cParticleSystem& system, float dt, int steps) {
    std::vector<size_t> counts;
    for (int i = 0; i < steps; ++i) {
        system.Update(dt);
        counts.push_back(system.GetParticles().size());
    }
    return counts;
}

// The width of a particle's quad along x (the view is the identity).
float QuadWidth(const cParticle& particle) {
    return particle.GetVertices()[2].x - particle.GetVertices()[0].x;
}

TEST(ParticleSystem, EmitsEveryPeriodAndParticlesAgeUntilTheirLifeEnds) {
    ParticleDefinition d = Steady(0.25f, 1.0f, 10, true);
    d.emissionCount = 2;
    cParticleSystem system(d);
    EXPECT_EQ(system.GetVertexBuffer().GetCapacity(), 4u * 8);  // 1 s x 2 / 0.25 s
    system.Play("main");
    EXPECT_EQ(CountsOverSteps(system, 0.125f, 10),
              (std::vector<size_t>{0, 2, 2, 4, 4, 6, 6, 8, 6, 8}));
    std::vector<float> ages;
    for (const auto& particle : system.GetParticles()) ages.push_back(particle->GetAge());
    std::sort(ages.begin(), ages.end());
    EXPECT_EQ(ages,
              (std::vector<float>{0.125f, 0.125f, 0.375f, 0.375f, 0.625f, 0.625f, 0.875f, 0.875f}));
}

TEST(ParticleSystem, OneShotStopsEmittingWhenItsParticlesWouldOutliveItAndThenEnds) {
    const ParticleDefinition d = Steady(0.25f, 0.5f, 2, false);
    cParticleSystem system(d);
    system.Play("main");
    // Time left after each step: 1.75 ... 0.25, 0; emissions only while it exceeds the life.
    EXPECT_EQ(CountsOverSteps(system, 0.25f, 8), (std::vector<size_t>{1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(system.IsPlaying());
    system.Update(0.25f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, ParticlesStillAliveWhenTheTimeRunsOutGoAtOnce) {
    const ParticleDefinition d = Steady(0.25f, 2.0f, 0.5f, true);
    cParticleSystem system(d);
    system.Play("main");
    CountsOverSteps(system, 0.25f, 4);
    ASSERT_EQ(system.GetParticles().size(), 4u);
    system.StopLooping();
    EXPECT_FALSE(system.IsLooping());
    EXPECT_EQ(CountsOverSteps(system, 0.25f, 3), (std::vector<size_t>{4, 4, 0}));
    EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, EmptyEmissionWindowEmitsOncePerCycle) {
    ParticleDefinition d = Steady(0.25f, 100, 1, true);
    d.emissionLength = 0;
    cParticleSystem system(d);
    system.Play("main");
    EXPECT_EQ(CountsOverSteps(system, 0.25f, 9), (std::vector<size_t>{1, 1, 1, 1, 2, 2, 2, 2, 3}));
}

TEST(ParticleSystem, UnknownPresetLeavesAStoppedSystemStopped) {
    const ParticleDefinition d = Steady(0.25f, 1, 1, true);
    cParticleSystem system(d);
    system.Play("missing");
    system.Update(1.0f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.GetParticles().empty());
}

TEST(ParticleSystem, ZeroPeriodsAndDurationsDivideNothing) {
    ParticleDefinition d = Steady(0, 1, 0, true);
    d.presets.push_back({"gone", 0, false});
    cParticleSystem system(d);
    EXPECT_EQ(system.GetVertexBuffer().GetCapacity(), 0u);
    system.Play("main");
    // No period: an emission every update; no duration: the cycle never wraps.
    EXPECT_EQ(CountsOverSteps(system, 0.25f, 3), (std::vector<size_t>{1, 2, 3}));
    for (const auto& particle : system.GetParticles()) {
        EXPECT_TRUE(std::isfinite(particle->GetVertices()[0].x));
    }
    system.Play("gone");
    system.Update(0.25f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, ZeroRotationPeriodDoesNotTurn) {
    ParticleDefinition d = Steady(0.25f, 10, 10, true);
    d.startAngle = 0.5f;
    for (float period : {0.0f, 2.0f}) {
        d.rotationPeriod = period;
        cParticle particle(d, kIdentityMatrix, Vec3{});
        particle.Update(0.5f, kIdentityMatrix);
        const float expected = period == 0 ? 0.5f : 0.5f + 0.5f * std::numbers::pi_v<float> / 2;
        EXPECT_FLOAT_EQ(particle.GetAngle(), expected) << period;
    }
}

TEST(ParticleSystem, FadingGrowsTheQuadFromNothingAndShrinksItToNothing) {
    ParticleDefinition d = Steady(0.25f, 1, 10, true);
    d.fadeIn = 0.2f;
    d.fadeOut = 0.3f;
    cParticle particle(d, kIdentityMatrix, Vec3{});
    // The fade is taken at the age before each step.
    const float widths[] = {0, 5, 10, 10, 10, 10, 10, 10, 20.0f / 3, 10.0f / 3};
    for (float width : widths) {
        particle.Update(0.1f, kIdentityMatrix);
        EXPECT_NEAR(QuadWidth(particle), width, 0.01f) << particle.GetAge();
    }
}

struct ColourCase {
    float age;
    uint32_t argb;
};

TEST(ParticleSystem, ColourKeysInterpolateAtChosenTimes) {
    ParticleDefinition d = Steady(0.25f, 1, 10, true);
    // Red, green, then blue and white at the same time, then white again.
    d.keys = {{0, {1, 1, 0, 0}}, {0.5f, {1, 0, 1, 0}}, {0.5f, {1, 0, 0, 1}}, {1, {0, 1, 1, 1}}};
    const ColourCase cases[] = {
        {0.0f, 0xffff0000},  {0.25f, 0xff7f7f00},  {0.5f, 0xff00ff00},
        {0.75f, 0x7f7f7fff}, {0.999f, 0x00fefeff},
    };
    for (const ColourCase& c : cases) {
        cParticle particle(d, kIdentityMatrix, Vec3{});
        particle.Update(c.age, kIdentityMatrix);
        EXPECT_EQ(particle.GetColor(), c.argb) << c.age;
        EXPECT_EQ(particle.GetVertices()[3].color, c.argb) << c.age;
    }
    d.keys.clear();
    cParticle white(d, kIdentityMatrix, Vec3{});
    white.Update(0.5f, kIdentityMatrix);
    EXPECT_EQ(white.GetColor(), 0xffffffffu);
}

TEST(ParticleSystem, HalfWayBetweenRedAndBlueIsHalfOfEach) {
    ParticleDefinition d = Steady(0.25f, 2, 10, true);
    d.keys = {{0, {1, 1, 0, 0}}, {1, {1, 0, 0, 1}}};
    cParticle particle(d, kIdentityMatrix, Vec3{});
    for (int i = 0; i < 4; ++i) particle.Update(0.25f, kIdentityMatrix);
    const Color half = ColorFromArgb(particle.GetColor());
    EXPECT_NEAR(half.r, 0.5f, 0.01f);
    EXPECT_NEAR(half.b, 0.5f, 0.01f);
}

TEST(ParticleSystem, QuadsFaceTheViewAndTurnAboutItsForwardAxis) {
    ParticleDefinition d = Steady(0.25f, 10, 10, true);
    d.size = 2;
    Matrix placement;
    MakeTranslationMatrix(placement, {100, 200, 5});
    // A view whose right (first column) is -y and whose up (second column) is +x.
    Matrix view;
    MakeRotationZMatrix(view, std::numbers::pi_v<float> / 2);
    cParticle facing(d, placement, Vec3{});
    facing.Update(0.1f, view);
    const ParticleVertex* v = facing.GetVertices();
    // Corner one is centre - right - up.
    EXPECT_NEAR(v[0].x, 100 - 1, 1e-4f);
    EXPECT_NEAR(v[0].y, 200 + 1, 1e-4f);
    EXPECT_NEAR(v[2].x, 100 + 1, 1e-4f);
    EXPECT_NEAR(v[2].y, 200 - 1, 1e-4f);
    EXPECT_EQ(v[0].z, 5);

    d.startAngle = std::numbers::pi_v<float> / 2;
    cParticle turned(d, placement, Vec3{});
    turned.Update(0.1f, kIdentityMatrix);
    const ParticleVertex* t = turned.GetVertices();
    // A quarter turn about z carries corner one (-1, -1) to (1, -1).
    EXPECT_NEAR(t[0].x, 101, 1e-4f);
    EXPECT_NEAR(t[0].y, 199, 1e-4f);
}

TEST(ParticleSystem, MovingEmitterSpreadsParticlesAlongItsPath) {
    SeedRandom(3);
    ParticleDefinition d = Steady(0.25f, 10, 10, true);
    d.emissionCount = 20;
    cParticleSystem system(d);
    system.Play("main");
    system.Update(0.25f);
    Matrix moved;
    MakeTranslationMatrix(moved, {40, 0, 0});
    system.SetWorldMatrix(moved);
    system.Update(0.25f);
    // The second emission's particles lie within one path length of the new placement and
    // head along the move (speed 0: they only keep their spread).
    int behind = 0, ahead = 0;
    for (const auto& particle : system.GetParticles()) {
        const Vec3 p = particle->GetPosition();
        if (p.x == 0) continue;  // the first emission, at rest
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 80);
        (p.x < 40 ? behind : ahead)++;
    }
    EXPECT_GT(behind, 0);
    EXPECT_GT(ahead, 0);
}

}  // namespace
