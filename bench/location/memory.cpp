// The memory the sample game's first location takes: the peak resident bytes a load adds, up to
// and including the first frame that draws the shown location (which makes the GL copies of
// its textures, kept in this process by a software rasteriser), over the decoded sizes of what
// it takes up: its pictures at 4 bytes a pixel and its models' bytes. Sounds are streamed, so
// their decoded samples are not part of what the location needs (location_memory_ratio). The
// loads measured follow one that is not, as a process's first load also makes what it keeps.
// surfaces_mib is what the device's copies of the pictures take: each picture lies on a surface
// of its own size, so it is the pictures' part of decoded_mib.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/resources/resource.h"
#include "graphics/texture.h"
#include "graphics/texture_resource.h"
#include "location/plain_reads.h"
#include "location/sample_game.h"

namespace location_bench {
namespace {

// A field of /proc/self/status in bytes, 0 when it cannot be read.
double StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::atof(line.c_str() + field.size() + 1) * 1024.0;
        }
    }
    return 0.0;
}

// Lets the peak resident size start again from the current one.
bool ResetPeak() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    refs.flush();
    return static_cast<bool>(refs);
}

double DecodedSize(const std::vector<cResource*>& resources) {
    const PlainPacks packs;
    double total = 0.0;
    for (cResource* resource : resources) {
        const std::string type = resource->GetTypeName();
        if (type != "texture" && type != "alpha_texture" && type != "model") continue;
        if (const PlainEntry* entry = packs.Find(resource->GetTypeName(), resource->GetName())) {
            total += static_cast<double>(ReadPlain(*entry));
        }
    }
    return total;
}

// The bytes of the surfaces the location's pictures are decoded onto, which the device copies.
double SurfaceSize(const std::vector<cResource*>& resources) {
    double total = 0.0;
    for (cResource* resource : resources) {
        const auto* picture = dynamic_cast<const cTextureResource*>(resource);
        const cTexture* texture = picture ? picture->GetTexture() : nullptr;
        if (!texture) continue;
        total += 4.0 * texture->GetDesc().width * texture->GetDesc().height;
    }
    return total;
}

void BM_LocationMemory(benchmark::State& state) {
    SampleGame* game = SampleGame::Get(state);
    if (!game) return;
    const std::vector<cResource*> resources = LocationResources(*game);
    const double decoded = DecodedSize(resources);
    double surfaces = 0.0;
    // The process's first load also pays what stays for good (the rasteriser's compiled
    // programs, the glyphs and buffers first used): that is not the location's.
    {
        const ShownLocation shown(*game);
        game->Frame();
    }
    game->Frame();
    double added = 0.0;
    bool measured = true;
    for (auto _ : state) {
        // Freed memory goes back to the system first, so the load has to take it again.
        malloc_trim(0);
        const double before = StatusBytes("VmRSS");
        measured = ResetPeak() && measured;
        {
            const ShownLocation shown(*game);
            game->Frame();
            added = std::max(added, StatusBytes("VmHWM") - before);
            surfaces = SurfaceSize(resources);
        }
        // The device deletes the GL copies of the textures the location let go at its next
        // frame.
        game->Frame();
    }
    if (!measured) {
        state.SkipWithError("the peak resident size cannot be reset");
        return;
    }
    if (decoded > 0.0) state.counters["location_memory_ratio"] = added / decoded;
    state.counters["added_mib"] = added / (1024.0 * 1024.0);
    state.counters["decoded_mib"] = decoded / (1024.0 * 1024.0);
    state.counters["surfaces_mib"] = surfaces / (1024.0 * 1024.0);
    state.counters["load_avg"] = graphics_bench::LoadAverage();
}

BENCHMARK(BM_LocationMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace location_bench
