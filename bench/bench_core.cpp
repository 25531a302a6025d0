// Speed of the core text helpers.
#include <benchmark/benchmark.h>

#include <string>

#include "core/strings.h"

namespace {

// 1 MiB of mixed text: ASCII, two-byte (Cyrillic) and three-byte (euro) sequences.
std::string MixedText() {
    const std::string piece = "Hidden object \xD0\x90\xD0\x91\xD0\x92 costs 5 \xE2\x82\xAC. ";
    std::string text;
    while (text.size() < (1u << 20)) text += piece;
    return text;
}

void BM_Utf8ToWide(benchmark::State& state) {
    const std::string text = MixedText();
    WString out;
    for (auto _ : state) {
        Utf8ToWide(text, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Utf8ToWide);

}  // namespace

BENCHMARK_MAIN();
