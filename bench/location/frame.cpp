// One game frame of the sample game's first location with the panel shown, as the main loop
// makes it (input, scene, cursor and sound update, the scene and the cursor drawn, presented,
// waited for), against the minimal GL loop drawing the draws that frame made again: the same
// triangles with copies of the same textures, colours and states (location_frame_ratio). Two
// frames of each side are read back first and each pair of pictures must match.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "location/sample_game.h"
#include "platform/support/gl_reference_frame.h"
#include "platform/support/gl_reference_quads.h"

namespace location_bench {
namespace {

void BM_LocationFrame(benchmark::State& state) {
    SampleGame* game = SampleGame::Get(state);
    if (!game) return;
    graphics_bench::Fixture& fixture = game->fixture();
    const ShownLocation shown(*game);
    // The first frame uploads the location's pictures; the ones read back are the next two.
    game->Frame();
    platform::FrameCapture capture;
    std::unique_ptr<platform::gl::ReferenceFrame> reference;
    for (int check = 0; check < kCheckedFrames; ++check) {
        // Each frame is compared with the minimal loop drawing that same frame's draws: the
        // location's clips and particles move from one frame to the next.
        capture = platform::FrameCapture();
        std::vector<uint32_t> ours;
        if (!game->CaptureFrame(capture, &ours)) {
            state.SkipWithError("the device cannot be observed");
            return;
        }
        reference = MatchedReference(state, fixture, capture, ours);
        if (!reference) return;
    }
    graphics_bench::TimeFrames(
        state, "location_frame_ratio", [&] { game->Frame(); },
        [&] { reference->Draw(kClearColour, fixture.window()); },
        [&] { platform::gl::ForgetGlState(fixture.device()); });
    state.counters["draws"] = static_cast<double>(capture.Draws().size());
    state.counters["triangles"] = static_cast<double>(capture.Triangles());
}

BENCHMARK(BM_LocationFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace location_bench
