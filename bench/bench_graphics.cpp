// Price of the render device on frames drawn to completion (each frame waits for the GPU):
// - quad frames: 2,000 textured, alpha-blended quads in one batch through cGraphics and the
//   device, against a minimal hand-written OpenGL loop drawing the same quads from one buffer;
// - object frames: 2,000 textured quads drawn one by one, each under its own world matrix (the
//   game's pattern for separate objects), against the minimal loop's one uniform and one draw
//   call per quad.
// Both loops draw the same picture in the same context, alternately; the counters
// quad_frame_ratio and object_frame_ratio are ours over theirs. The cases of
// bench/graphics/*.cpp join this program.
#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/graphics_bench.h"
#include "graphics/math/math_helpers.h"
#include "graphics/vertex_buffer.h"
#include "platform/support/gl_reference_quads.h"

namespace {

using graphics_bench::Fixture;
using graphics_bench::QuadVertex;
using platform::gl::ReferenceQuads;

constexpr int kQuads = 2000;
constexpr uint32_t kObjectColor = 0xc0ffffffu;

std::vector<QuadVertex> FrameQuads() {
    std::vector<QuadVertex> vertices;
    for (int quad = 0; quad < kQuads; ++quad) {
        const uint32_t color = 0xc0000000u | static_cast<uint32_t>(quad * 2654435761u >> 8);
        graphics_bench::AppendQuad(vertices, graphics_bench::QuadX(quad),
                                   graphics_bench::QuadY(quad), color);
    }
    return vertices;
}

std::vector<Matrix> ObjectWorlds() {
    std::vector<Matrix> worlds(kQuads);
    for (int quad = 0; quad < kQuads; ++quad) {
        MakeTranslationMatrix(worlds[quad],
                              {graphics_bench::QuadX(quad), graphics_bench::QuadY(quad), 0.0f});
    }
    return worlds;
}

// The frame's start as the game makes it, with the pixel projection and depth off (as text,
// particles and sprites draw).
void BeginFrame(Fixture& fixture) {
    fixture.graphics().BeginFrame();
    fixture.device().SetTransform(platform::TransformType::Projection,
                                  fixture.PixelProjection());
    fixture.graphics().EnableDepth(false);
}

// Runs `ours` against the minimal loop's `baseline`, or skips without a GL context.
template <typename Ours, typename Baseline>
void Compare(benchmark::State& state, const char* counter, Ours&& ours, Baseline&& baseline) {
    Fixture* fixture = Fixture::Get();
    if (fixture == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    ReferenceQuads reference(kQuads, fixture->pixels().data(), graphics_bench::kTextureSize,
                             graphics_bench::kTextureSize);
    if (!reference.ok()) {
        state.SkipWithError("reference program failed");
        return;
    }
    platform::gl::ForgetGlState(fixture->device());
    graphics_bench::CompareFrames(
        state, counter, [&] { ours(*fixture); }, [&] { baseline(reference, *fixture); },
        [&] { platform::gl::ForgetGlState(fixture->device()); });
}

void BM_QuadFrame(benchmark::State& state) {
    const std::vector<QuadVertex> vertices = FrameQuads();
    cVertexBuffer buffer(0x142);
    buffer.SetDynamic(true);
    auto ours = [&](Fixture& fixture) {
        cGraphics& graphics = fixture.graphics();
        BeginFrame(fixture);
        buffer.SetVertices(vertices.data(), static_cast<unsigned>(vertices.size()));
        fixture.device().SetTexture(0, fixture.texture());
        buffer.Select();
        graphics.GetQuadIndexBuffer().Select();
        graphics.DrawIndexedTriangles(static_cast<int>(buffer.GetUsed()), kQuads * 2);
        fixture.EndFrame();
    };
    auto baseline = [&](ReferenceQuads& reference, Fixture& fixture) {
        reference.DrawFrame(vertices.data(), graphics_bench::kWidth, graphics_bench::kHeight,
                            fixture.window());
    };
    Compare(state, "quad_frame_ratio", ours, baseline);
}

void BM_ObjectFrame(benchmark::State& state) {
    // The sprite's buffer is made on the device: without it every draw of the first run fails.
    if (Fixture::Get() == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    std::vector<QuadVertex> corners;
    graphics_bench::AppendQuad(corners, 0, 0, kObjectColor);
    // The two triangles of the quad, as a sprite's own buffer holds them.
    const QuadVertex triangles[6] = {corners[0], corners[1], corners[2],
                                     corners[2], corners[3], corners[0]};
    cVertexBuffer sprite(0x142);
    sprite.SetVertices(triangles, 6);
    const std::vector<Matrix> worlds = ObjectWorlds();
    auto ours = [&](Fixture& fixture) {
        cGraphics& graphics = fixture.graphics();
        BeginFrame(fixture);
        for (const Matrix& world : worlds) {
            graphics.SetWorldMatrix(world);
            fixture.device().SetTexture(0, fixture.texture());
            sprite.Select();
            graphics.DrawTriangles(0, 2);
        }
        graphics.SetWorldMatrix(kIdentityMatrix);
        fixture.EndFrame();
    };
    auto baseline = [&](ReferenceQuads& reference, Fixture& fixture) {
        reference.DrawObjects(corners.data(), &worlds[0]._11, kQuads, graphics_bench::kWidth,
                              graphics_bench::kHeight, fixture.window());
    };
    Compare(state, "object_frame_ratio", ours, baseline);
}

BENCHMARK(BM_QuadFrame)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ObjectFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Fixture::Close();
    return 0;
}
