// Price of the sample game's first location, "location1", read from the pack files the data
// builder makes (build/<type>/packs/data and localization, as the game ships), on the real GL
// device: its load against plain reads of the same files (location_load_ratio), its frame
// against a minimal GL loop drawing the same draws (location_frame_ratio), the first frame
// after its load likewise (first_frame_ratio), the memory it takes (location_memory_ratio),
// and frames of 2,000 scene objects showing its pictures (object_frame_ratio). The cases live
// in bench/location/; each reports the one-minute load average, as the figures depend on it.
// The program fails when a baseline draws another picture than the game.
#include <benchmark/benchmark.h>

#include "core/singleton.h"
#include "graphics/graphics_bench.h"
#include "location/sample_game.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    location_bench::SampleGame::Close();
    graphics_bench::Fixture::Close();
    SingletoneBase::DestroyAll();
    return graphics_bench::AnyCaseFailed() ? 1 : 0;
}
