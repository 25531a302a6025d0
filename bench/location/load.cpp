// The load of the sample game's first location (built off the tree as the loader builds it,
// attached and activated) against the floor of the same work: each resource the load takes up
// read out of its pack file with plain reads, inflated with plain zlib where the pack keeps it
// deflated, its pictures decoded with stb_image (an alpha texture's mask merged into its
// colour image's alpha) and its sounds opened with vorbisfile as the game opens them, to be
// streamed; nothing else (location_load_ratio).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/resources/resource.h"
#include "location/plain_reads.h"
#include "location/sample_game.h"

namespace location_bench {
namespace {

void BM_LocationLoad(benchmark::State& state) {
    SampleGame* game = SampleGame::Get(state);
    if (!game) return;
    const PlainPacks packs;
    std::vector<const PlainEntry*> entries;
    for (cResource* resource : LocationResources(*game)) {
        const PlainEntry* entry = packs.Find(resource->GetTypeName(), resource->GetName());
        if (!entry) {
            graphics_bench::FailCase(state, "no pack entry for " + resource->GetName());
            return;
        }
        entries.push_back(entry);
    }
    using Clock = std::chrono::steady_clock;
    double oursTotal = 0.0, baselineTotal = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        cLocationForm* location = LoadLocation();
        const auto middle = Clock::now();
        for (const PlainEntry* entry : entries) benchmark::DoNotOptimize(ReadPlain(*entry));
        const auto end = Clock::now();
        DropLocation(location);
        const double ours = std::chrono::duration<double>(middle - start).count();
        oursTotal += ours;
        baselineTotal += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(ours);
    }
    if (baselineTotal > 0.0) state.counters["location_load_ratio"] = oursTotal / baselineTotal;
    state.counters["baseline_ms"] = baselineTotal * 1000.0 / double(state.iterations());
    state.counters["resources"] = static_cast<double>(entries.size());
    state.counters["load_avg"] = graphics_bench::LoadAverage();
}

BENCHMARK(BM_LocationLoad)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace location_bench
