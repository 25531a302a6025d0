// Speed of the core text helpers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <pugixml.hpp>
#include <string>

#include "core/files/memory_stream.h"
#include "core/strings.h"
#include "core/xml/xml_document.h"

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

// About 4 MiB shaped like a scene description: nested nodes with transform, texture and
// animation attributes, some with text.
std::string SceneDocument() {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<scene name=\"location\">\n";
    for (int group = 0; text.size() < (4u << 20); ++group) {
        const std::string id = std::to_string(group);
        text += "\t<node name=\"group_" + id + "\" type=\"object\" layer=\"" +
                std::to_string(group % 7) + "\">\n";
        for (int child = 0; child < 8; ++child) {
            const std::string name = "item_" + id + "_" + std::to_string(child);
            text += "\t\t<node name=\"" + name + "\" model=\"models\\" + name +
                    ".mdl\" texture=\"textures\\" + name +
                    ".png\" pos=\"12.5 -340.25 1800\" rot=\"0 0 0.785\" scale=\"1 1 1\">\n"
                    "\t\t\t<animation name=\"idle\" speed=\"1.5\" loop=\"true\"/>\n"
                    "\t\t\t<property id=\"tooltip\" value=\"A &quot;rusty&quot; key\"/>\n"
                    "\t\t\t<text>Hidden object &amp; clue " +
                    name +
                    "</text>\n"
                    "\t\t</node>\n";
        }
        text += "\t</node>\n";
    }
    return text + "</scene>";
}

cMemoryStream StreamOf(const std::string& text) {
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    return stream;
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_XmlDocumentLoad(benchmark::State& state) {
    const std::string text = SceneDocument();
    cMemoryStream stream = StreamOf(text);
    for (auto _ : state) {
        cXmlDocument document;
        if (!document.LoadFile(stream)) state.SkipWithError("the document did not load");
        benchmark::DoNotOptimize(document.GetRoot().GetFirstChild());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_XmlDocumentLoad)->Unit(benchmark::kMillisecond);

void BM_PugixmlLoad(benchmark::State& state) {
    const std::string text = SceneDocument();
    for (auto _ : state) {
        pugi::xml_document document;
        document.load_buffer(text.data(), text.size());
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_PugixmlLoad)->Unit(benchmark::kMillisecond);

// Both loads of the same bytes in turn; xml_ratio is our time over the tokenizer's alone.
void BM_XmlRatio(benchmark::State& state) {
    const std::string text = SceneDocument();
    cMemoryStream stream = StreamOf(text);
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        ours += SecondsOf([&] {
            cXmlDocument document;
            document.LoadFile(stream);
            benchmark::DoNotOptimize(document.GetRoot().GetFirstChild());
        });
        theirs += SecondsOf([&] {
            pugi::xml_document document;
            document.load_buffer(text.data(), text.size());
            benchmark::DoNotOptimize(document.first_child());
        });
    }
    state.counters["xml_ratio"] = theirs > 0 ? ours / theirs : 0;
}
BENCHMARK(BM_XmlRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
