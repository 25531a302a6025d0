// The first frame that draws the sample game's first location after its load (the location
// shown and its opening run out with updates only, so that this frame makes the GL copies of
// all its textures), against the minimal GL loop's first frame of the same draws: its own copies
// of the same textures and its buffers made, then the frame drawn (first_frame_ratio). The
// first frames of two loads are read back first, each with the minimal loop's drawing of it,
// and each pair of pictures must match.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "location/sample_game.h"
#include "platform/support/gl_reference_frame.h"
#include "platform/support/gl_reference_quads.h"

namespace location_bench {
namespace {

void BM_LocationFirstFrame(benchmark::State& state) {
    SampleGame* game = SampleGame::Get(state);
    if (!game) return;
    graphics_bench::Fixture& fixture = game->fixture();
    platform::FrameCapture capture;
    // Each check loads the location anew: its first frame, captured and read back, against the
    // minimal loop drawing that frame's draws.
    for (int check = 0; check < kCheckedFrames; ++check) {
        capture = platform::FrameCapture();
        std::vector<uint32_t> ours;
        {
            const ShownLocation shown(*game);
            if (!game->CaptureFrame(capture, &ours)) {
                state.SkipWithError("the device cannot be observed");
                return;
            }
        }
        game->Frame();
        if (!MatchedReference(state, fixture, capture, ours)) return;
    }
    using Clock = std::chrono::steady_clock;
    double oursTotal = 0.0, baselineTotal = 0.0;
    for (auto _ : state) {
        {
            const ShownLocation shown(*game);
            const auto start = Clock::now();
            game->Frame();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            oursTotal += seconds;
            state.SetIterationTime(seconds);
        }
        // The device deletes the textures the location let go at its next frame.
        game->Frame();
        const auto start = Clock::now();
        auto reference = std::make_unique<platform::gl::ReferenceFrame>(capture);
        reference->Draw(kClearColour, fixture.window());
        baselineTotal += std::chrono::duration<double>(Clock::now() - start).count();
        // Its copies go untimed, as the device's go at a frame after the one timed.
        reference.reset();
        platform::gl::ForgetGlState(fixture.device());
    }
    if (baselineTotal > 0.0) state.counters["first_frame_ratio"] = oursTotal / baselineTotal;
    state.counters["baseline_ms"] = baselineTotal * 1000.0 / double(state.iterations());
    state.counters["load_avg"] = graphics_bench::LoadAverage();
}

BENCHMARK(BM_LocationFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace location_bench
