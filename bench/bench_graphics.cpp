// Price of the render device on frames drawn to completion (each frame waits for the GPU): quad
// frames of 2,000 textured, alpha-blended quads in one batch through cGraphics and the device,
// against a minimal hand-written OpenGL loop drawing the same quads from one buffer. Both loops
// draw the same picture in the same context, alternately (a frame of each is read back and
// compared first); the counter quad_frame_ratio is ours over theirs. The cases of
// bench/graphics/*.cpp join this program; the frames of scene objects are bench_location's,
// which draws the sample game's pictures.
#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/graphics_bench.h"
#include "graphics/vertex_buffer.h"
#include "platform/support/gl_reference_quads.h"

namespace {

using graphics_bench::Fixture;
using graphics_bench::QuadVertex;
using platform::gl::ReferenceQuads;

constexpr int kQuads = 2000;
std::vector<QuadVertex> FrameQuads() {
    std::vector<QuadVertex> vertices;
    for (int quad = 0; quad < kQuads; ++quad) {
        const uint32_t color = 0xc0000000u | static_cast<uint32_t>(quad * 2654435761u >> 8);
        graphics_bench::AppendQuad(vertices, graphics_bench::QuadX(quad),
                                   graphics_bench::QuadY(quad), color);
    }
    return vertices;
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
        state, counter, [&](std::vector<uint32_t>* picture) { ours(*fixture, picture); },
        [&](std::vector<uint32_t>* picture) { baseline(reference, *fixture, picture); },
        [&] { platform::gl::ForgetGlState(fixture->device()); });
}

void BM_QuadFrame(benchmark::State& state) {
    const std::vector<QuadVertex> vertices = FrameQuads();
    cVertexBuffer buffer(0x142);
    buffer.SetDynamic(true);
    auto ours = [&](Fixture& fixture, std::vector<uint32_t>* picture) {
        cGraphics& graphics = fixture.graphics();
        BeginFrame(fixture);
        buffer.SetVertices(vertices.data(), static_cast<unsigned>(vertices.size()));
        fixture.device().SetTexture(0, fixture.texture());
        buffer.Select();
        graphics.GetQuadIndexBuffer().Select();
        graphics.DrawIndexedTriangles(static_cast<int>(buffer.GetUsed()), kQuads * 2);
        fixture.EndFrame(picture);
    };
    auto baseline = [&](ReferenceQuads& reference, Fixture& fixture,
                        std::vector<uint32_t>* picture) {
        reference.DrawFrame(vertices.data(), graphics_bench::kWidth, graphics_bench::kHeight,
                            fixture.window(), picture);
    };
    Compare(state, "quad_frame_ratio", ours, baseline);
}

BENCHMARK(BM_QuadFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Fixture::Close();
    return graphics_bench::AnyCaseFailed() ? 1 : 0;
}
