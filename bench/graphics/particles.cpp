// Particle frames drawn to completion: a particle system keeping 10,000 live particles (as the
// game's effects do, each living about a second and reborn at the emitter) updated and drawn
// every frame, against a minimal loop in the same run that moves the same 10,000 points by
// the same linear rule, builds their camera-facing quads and draws them in one call. The
// counter particle_frame_ratio is ours over the minimal loop's. Each compared frame (one before
// the timed frames, one after) starts the minimal loop's points from the system's particles of
// that moment and shows what the loop's own move and quads draw from there, as each timed frame
// does; it also counts the particles the loop draws, since one lost inside the cloud of the
// others leaves the picture as it was.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/resources/resource_manager.h"
#include "graphics/camera.h"
#include "graphics/graphics_bench.h"
#include "graphics/image/image.h"
#include "graphics/particles/particle_system.h"
#include "graphics/texture_resource.h"
#include "platform/support/gl_reference_quads.h"

namespace {

using graphics_bench::Fixture;
using graphics_bench::QuadVertex;

constexpr int kParticles = 10000;
constexpr float kStep = 0.02f;  // 50 emissions alive at a time
constexpr float kLife = 1.01f;
constexpr float kSize = 32;
constexpr float kSpeed = 30;  // x 10 pixels per second
constexpr uint32_t kColour = 0xc0ffe0a0;
const Vec3 kEmitter{512, 384, 0};

// The fixture's texture as a texture resource, so that the system finds it by name.
class cBenchTexture : public cTextureResource {
public:
    cBenchTexture(const std::string& name, const std::vector<uint32_t>& pixels, int side)
        : cTextureResource(name, ResourceSource{}), m_pixels(pixels), m_side(side) {}
    bool Load() override {
        Image image;
        image.width = image.height = m_side;
        image.bgra.resize(m_pixels.size() * 4);
        std::memcpy(image.bgra.data(), m_pixels.data(), image.bgra.size());
        Keep(std::make_unique<cTexture>(image, kFormatA8R8G8B8, true));
        return true;
    }

private:
    std::vector<uint32_t> m_pixels;
    int m_side;
};

// Straight lines out of the emitter at one speed, one colour, no turning or fading.
ParticleDefinition StraightLines() {
    ParticleDefinition d;
    d.emissionCount = static_cast<int32_t>(kParticles * kStep / 1.0f);
    d.emissionPeriod = kStep;
    d.emissionStart = 0;
    d.emissionLength = 1;
    d.life = kLife;
    d.speed = kSpeed;
    d.size = kSize;
    d.polarVariance = 3.14159f;
    d.azimuthVariance = 3.14159f;
    d.texture = "bench_particle";
    d.keys = {{0, ColorFromArgb(kColour)}};
    d.presets = {{"main", 1, true}};
    return d;
}

// The minimal loop's points: the same births, speeds and lives, in plain arrays.
struct Points {
    std::vector<Vec3> position, velocity;
    std::vector<float> age;

    // The system's particles as they are now, in its draw order.
    void Take(const cParticleSystem& system) {
        position.clear();
        velocity.clear();
        age.clear();
        for (const cParticle* particle : system.GetParticles()) {
            position.push_back(particle->GetPosition());
            velocity.push_back(particle->GetVelocity());
            age.push_back(particle->GetAge());
        }
    }

    void Move(float dt) {
        for (size_t i = 0; i < position.size(); ++i) {
            age[i] += dt;
            position[i] = age[i] < kLife ? position[i] + dt * velocity[i] : kEmitter;
            if (age[i] >= kLife) age[i] = 0;
        }
    }

    // Quads facing a camera that looks along +z, at the depth the minimal loop's projection
    // keeps (an orthographic view: depth does not move them). The game's screen camera has y
    // upwards and the minimal loop's pixels y downwards: each quad lands where the particle
    // system draws it, with its corners and texture the same way up.
    void Build(std::vector<QuadVertex>& out) const {
        out.clear();
        const float h = kSize / 2, z = 0.5f;
        for (const Vec3& p : position) {
            const float y = graphics_bench::kHeight - p.y;
            out.push_back({p.x - h, y + h, z, kColour, 1, 1});
            out.push_back({p.x - h, y - h, z, kColour, 1, 0});
            out.push_back({p.x + h, y - h, z, kColour, 0, 0});
            out.push_back({p.x + h, y + h, z, kColour, 0, 1});
        }
        // The minimal loop draws kParticles quads; empty ones draw nothing.
        out.resize(size_t(kParticles) * 4);
    }

    // The quads of `quads` that cover anything.
    static size_t Drawn(const std::vector<QuadVertex>& quads) {
        size_t drawn = 0;
        for (size_t i = 0; i + 3 < quads.size(); i += 4) {
            if (quads[i].x != quads[i + 2].x && quads[i].y != quads[i + 2].y) ++drawn;
        }
        return drawn;
    }
};

void BM_ParticleFrame(benchmark::State& state) {
    Fixture* fixture = Fixture::Get();
    if (fixture == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    platform::gl::ReferenceQuads reference(kParticles, fixture->pixels().data(),
                                           graphics_bench::kTextureSize,
                                           graphics_bench::kTextureSize);
    if (!reference.ok()) {
        state.SkipWithError("reference program failed");
        return;
    }
    cBenchTexture texture("bench_particle", fixture->pixels(), graphics_bench::kTextureSize);
    texture.Register();
    {
        SeedRandom(11);
        const ParticleDefinition definition = StraightLines();
        cParticleSystem system(definition);
        Matrix placement;
        MakeTranslationMatrix(placement, kEmitter);
        system.SetWorldMatrix(placement);
        system.Play("main");
        // The screen camera of the game: y upwards, looking along +z.
        cCamera camera;
        camera.SetOrtho(0, 0, graphics_bench::kWidth, graphics_bench::kHeight, 1, 4000);
        Matrix stand;
        MakeTranslationMatrix(stand, {0, 0, -1800});
        camera.SetView(stand);
        for (int i = 0; i < 60; ++i) system.Update(kStep);  // to the steady state
        Points points;
        points.Take(system);
        std::vector<QuadVertex> vertices;
        size_t compared = 0;  // the particles a compared frame starts from
        auto ours = [&](std::vector<uint32_t>* picture) {
            // A compared frame starts both sides from the same particles: the minimal loop's
            // own move from there is what its picture shows.
            if (picture) {
                points.Take(system);
                compared = system.GetParticles().size();
            }
            fixture->graphics().BeginFrame();
            camera.Apply(fixture->graphics());
            system.Update(kStep);
            system.Render();
            fixture->EndFrame(picture);
        };
        auto baseline = [&](std::vector<uint32_t>* picture) {
            points.Move(kStep);
            points.Build(vertices);
            // Deep in the cloud of the others one particle more or less draws the same picture.
            if (picture && Points::Drawn(vertices) != compared) {
                graphics_bench::FailCase(state, "the baseline draws " +
                                                    std::to_string(Points::Drawn(vertices)) +
                                                    " particles of " + std::to_string(compared));
            }
            reference.DrawFrame(vertices.data(), graphics_bench::kWidth, graphics_bench::kHeight,
                                fixture->window(), picture);
        };
        platform::gl::ForgetGlState(fixture->device());
        // The first frames of a run compile shader variants in the rasteriser, on both sides
        // (the minimal loop's program is new to every run): one frame of each goes untimed.
        ours(nullptr);
        baseline(nullptr);
        platform::gl::ForgetGlState(fixture->device());
        graphics_bench::CompareFrames(state, "particle_frame_ratio", ours, baseline,
                                      [&] { platform::gl::ForgetGlState(fixture->device()); });
        state.counters["particles"] = static_cast<double>(system.GetParticles().size());
    }
    texture.Unregister();
}

BENCHMARK(BM_ParticleFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
