// Pack reading and writing against zlib alone over the same 1,000 blobs of 64 KiB
// (64 MiB of word-like, compressible data). The counters pack_read_ratio (loading the pack and
// every resource / uncompress alone) and pack_write_ratio (writing the pack / compress alone)
// show what the pack layer adds on top of the compression work.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/files/file_stream.h"
#include "core/resources/data_resource.h"
#include "core/resources/pack_file.h"
#include "core/resources/resource_group.h"
#include "core/resources/resource_manager.h"
#include "core/resources/zlib_blob.h"

namespace fs = std::filesystem;

namespace {

constexpr int kResources = 1000;
constexpr size_t kBlobSize = 64 * 1024;

// Holds the same data in three forms: files in a folder for the resource group, plain blobs for
// compress, and zlib streams for uncompress. blobs[i] and packed[i] belong together.
struct Fixture {
    fs::path folder;
    fs::path groupFolder;
    fs::path pack;
    std::vector<std::string> blobs;
    std::vector<std::string> packed;  // zlib streams of the blobs, for uncompress alone

    Fixture() {
        // The process id keeps two runs at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("bench_resources_" + std::to_string(getpid()));
        groupFolder = folder / "group";
        pack = folder / "group.pack";
        fs::create_directories(groupFolder);
        static const char* kWords[] = {"lantern", "hill ", "garden", "statue ", "well", "gate ",
                                       "rope",    "gear ", "the ",   "and ",    "of ",  "keeper"};
        uint32_t x = 1;
        for (int i = 0; i < kResources; ++i) {
            std::string blob;
            // A fixed seed gives the same words in each run. The first step makes x 1103527590,
            // whose upper 16 bits are 16838; 16838 % 12 is 2, which picks "garden". The unsigned
            // product wraps by definition.
            while (blob.size() < kBlobSize)
                blob += kWords[((x = x * 1103515245u + 12345u) >> 16) % 12];
            // The last word usually overshoots, so the blob is cut to exactly 64 KiB, the size the
            // timed buffers expect.
            blob.resize(kBlobSize);
            const fs::path path = groupFolder / fs::path("r").concat(std::to_string(i));
            FILE* file = std::fopen(path.c_str(), "wb");
            std::fwrite(blob.data(), 1, blob.size(), file);
            std::fclose(file);
            // compressBound gives the worst-case length. size goes in as the buffer's capacity and
            // comes back as the real length, to which the string is then trimmed.
            std::string out(compressBound(kBlobSize), '\0');
            uLongf size = uLongf(out.size());
            compress(reinterpret_cast<Bytef*>(out.data()), &size,
                     reinterpret_cast<const Bytef*>(blob.data()), kBlobSize);
            out.resize(size);
            packed.push_back(std::move(out));
            blobs.push_back(std::move(blob));
        }
    }
    ~Fixture() { fs::remove_all(folder); }
};

// Built on the first call and shared by both benchmarks, which call it before their loops so the
// set-up is not timed. Its destructor removes the folder at program exit.
Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double TimeCompressAlone(const Fixture& f) {
    // One buffer, allocated before the clock starts, serves all blobs, so the baseline is
    // compression work without allocation by this function.
    std::vector<Bytef> out(compressBound(kBlobSize));
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& blob : f.blobs) {
        // Reset for each blob, because compress replaces the capacity with the compressed length.
        uLongf size = uLongf(out.size());
        compress(out.data(), &size, reinterpret_cast<const Bytef*>(blob.data()), kBlobSize);
        benchmark::DoNotOptimize(size);
    }
    return Seconds(start);
}

double TimeUncompressAlone(const Fixture& f) {
    std::vector<Bytef> out(kBlobSize);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& stream : f.packed) {
        uLongf size = kBlobSize;
        uncompress(out.data(), &size, reinterpret_cast<const Bytef*>(stream.data()),
                   uLong(stream.size()));
        benchmark::DoNotOptimize(size);
    }
    return Seconds(start);
}

// Replaces the pack at f.pack, which TimePackRead later opens. Creating the file is part of the
// measured time.
double TimePackWrite(const Fixture& f, const cResourceGroup& group) {
    const auto start = std::chrono::steady_clock::now();
    cFileStream out(f.pack.string(), kCreateAlways, kAccessRead | kAccessWrite, kShareRead);
    ::WritePack(group.GetResources(), out, 0);
    return Seconds(start);
}

double TimePackRead(const Fixture& f) {
    const auto start = std::chrono::steady_clock::now();
    // The group is opened after the clock starts, so reading the pack itself counts, not only
    // fetching each resource.
    cResourceGroup group(f.pack.string());
    for (cResource* resource : group.GetResources()) {
        // The reference is held while the data is fetched and dropped straight after. The cast is
        // unchecked, so each resource in the group must be a cDataResource.
        resource->AddRef();
        benchmark::DoNotOptimize(static_cast<cDataResource*>(resource)->GetData().GetData());
        resource->Release();
    }
    return Seconds(start);
}

void BM_PackWrite(benchmark::State& state) {
    Fixture& f = TheFixture();
    const cResourceGroup group(f.groupFolder.string());
    double pack = 0, alone = 0;
    for (auto _ : state) {
        pack += TimePackWrite(f, group);
        alone += TimeCompressAlone(f);
    }
    state.counters["pack_write_ratio"] = pack / alone;
    state.counters["pack_write_s"] = pack / double(state.iterations());
    state.counters["compress_s"] = alone / double(state.iterations());
}

void BM_PackRead(benchmark::State& state) {
    Fixture& f = TheFixture();
    {
        // Writes the pack here, so this benchmark also works when a filter leaves BM_PackWrite
        // out. The block ends the group's life before the first read.
        const cResourceGroup group(f.groupFolder.string());
        TimePackWrite(f, group);
    }
    double pack = 0, alone = 0;
    for (auto _ : state) {
        pack += TimePackRead(f);
        alone += TimeUncompressAlone(f);
    }
    // Both sums cover the same number of passes, so 3 s against 2.5 s gives 1.2, meaning 20
    // percent on top of zlib alone.
    state.counters["pack_read_ratio"] = pack / alone;
    state.counters["pack_read_s"] = pack / double(state.iterations());
    state.counters["uncompress_s"] = alone / double(state.iterations());
}

}  // namespace

// The iteration counts are fixed because each pass handles all 1,000 blobs twice, once through the
// pack and once through zlib alone.
BENCHMARK(BM_PackWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PackRead)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
