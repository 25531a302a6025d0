// Speed of the core text helpers.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/strings.h"
#include "core/xml/xml_document.h"

namespace {

// 1 MiB of mixed text: ASCII, two-byte (Cyrillic) and three-byte (euro) sequences.
std::string MixedText() {
    const std::string piece = "Hidden object \xD0\x90\xD0\x91\xD0\x92 costs 5 \xE2\x82\xAC. ";
    // Whole 34-byte pieces are appended, so the text ends 18 bytes past 1 MiB and no multi-byte
    // sequence is cut in half.
    std::string text;
    while (text.size() < (1u << 20)) text += piece;
    return text;
}

void BM_Utf8ToWide(benchmark::State& state) {
    const std::string text = MixedText();
    // Declared outside the loop, so each pass converts into the same object instead of
    // constructing a new one.
    WString out;
    for (auto _ : state) {
        Utf8ToWide(text, out);
        benchmark::DoNotOptimize(out.data());
    }
    // The rate counts the UTF-8 bytes read, not the wide characters written.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Utf8ToWide);

// About 4 MiB shaped like a scene description: nested nodes with transform, texture and
// animation attributes, some with text.
std::string SceneDocument() {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<scene name=\"location\">\n";
    // The size is tested only between groups, so the text can pass 4 MiB by up to one group, but
    // each node that is opened is also closed.
    for (int group = 0; text.size() < (4u << 20); ++group) {
        const std::string id = std::to_string(group);
        text += "\t<node name=\"group_" + id + "\" type=\"object\" layer=\"" +
                std::to_string(group % 7) + "\">\n";
        for (int child = 0; child < 8; ++child) {
            const std::string name = "item_" + id + "_" + std::to_string(child);
            // The &quot; and &amp; entities make a reader decode escapes both in an attribute
            // value and in element text, not just scan past plain characters.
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

// The length goes through int, so this helper suits texts below 2 GiB; the scene document is about
// 4 MiB.
cMemoryStream StreamOf(const std::string& text) {
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    return stream;
}

// Measures elapsed time, not CPU time. Objects local to the work are destroyed before the clock is
// read again, so freeing them counts too.
double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_XmlDocumentLoad(benchmark::State& state) {
    const std::string text = SceneDocument();
    cMemoryStream stream = StreamOf(text);
    // The same stream goes to each load with no seek in between, so the loop relies on LoadFile
    // reading the whole content wherever the previous pass left the position.
    for (auto _ : state) {
        cXmlDocument document;
        // A failed load marks the run as an error, so a quick failure cannot pass for a good time.
        if (!document.LoadFile(stream)) state.SkipWithError("the document did not load");
        benchmark::DoNotOptimize(document.GetRoot().GetFirstChild());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_XmlDocumentLoad)->Unit(benchmark::kMillisecond);

void BM_PugixmlLoad(benchmark::State& state) {
    const std::string text = SceneDocument();
    for (auto _ : state) {
        // Built and destroyed inside the loop, as in BM_XmlDocumentLoad, so both figures include
        // freeing the tree.
        pugi::xml_document document;
        document.load_buffer(text.data(), text.size());
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_PugixmlLoad)->Unit(benchmark::kMillisecond);

// The loads of the same bytes in turn. xml_ratio is our time over the standard reader's
// default load (which copies the bytes, as ours does); xml_inplace_ratio is over its fastest
// form, parsing a copy made beforehand in place with the least work per node.
void BM_XmlRatio(benchmark::State& state) {
    const std::string text = SceneDocument();
    cMemoryStream stream = StreamOf(text);
    std::string scratch;
    double ours = 0;
    double theirs = 0;
    double inPlace = 0;
    // The three loads alternate within each pass, so a slow spell of the machine falls on all of
    // them rather than on one.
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
        // Parsing in place overwrites its buffer, so each pass needs a fresh copy. It is made
        // outside the timed work, and the document pointing into it is already gone by then.
        scratch = text;
        inPlace += SecondsOf([&] {
            pugi::xml_document document;
            document.load_buffer_inplace(scratch.data(), scratch.size(), pugi::parse_minimal);
            benchmark::DoNotOptimize(document.first_child());
        });
    }
    // Ratio of the summed times: 30 ms of ours against 20 ms of theirs gives 1.5, and a value
    // below 1 means ours is faster.
    state.counters["xml_ratio"] = theirs > 0 ? ours / theirs : 0;
    state.counters["xml_inplace_ratio"] = inPlace > 0 ? ours / inPlace : 0;
}
BENCHMARK(BM_XmlRatio)->Unit(benchmark::kMillisecond);

// SpawnFirstLoad appends the reader's name to this prefix and main cuts it off again, so the two
// must agree on it.
constexpr char kFirstLoadFlag[] = "--xml-first-load=";

// A line of /proc/self/status, in bytes ("VmHWM", "VmRSS").
long StatusBytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // A match must be at the start of the line. For "VmRSS:\t 1234 kB" atol starts just past
        // the tab, skips blanks and stops at " kB"; 1234 * 1024 gives 1263616 bytes. A missing key
        // gives 0.
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key) + 1) * 1024;
    }
    return 0;
}

// In a fresh process: one load, then its time and the growth of the peak resident memory.
int RunFirstLoad(const std::string& reader) {
    const std::string text = SceneDocument();
    cMemoryStream stream = StreamOf(text);
    // The temporary stream closes at the end of this statement, so the reset takes effect before
    // VmRSS is read. Without it the peak could include memory used while the text was built.
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const long before = StatusBytes("VmRSS:");
    // Both documents live outside the timed work, so unlike in the repeated loads their
    // destruction is not part of the time.
    cXmlDocument ours;
    pugi::xml_document theirs;
    const double seconds = SecondsOf([&] {
        // A name other than "ours" selects pugixml.
        if (reader == "ours") {
            ours.LoadFile(stream);
        } else {
            theirs.load_buffer(text.data(), text.size());
        }
    });
    // This line is the whole reply that SpawnFirstLoad parses, so nothing else may go to standard
    // output in this mode.
    std::printf("%.6f %ld\n", seconds, StatusBytes("VmHWM:") - before);
    return 0;
}

struct FirstLoad {
    double seconds = 0;
    double bytes = 0;
};

// Runs this same executable again with the first-load flag and reads its standard output through a
// pipe. If the pipe, the spawn or the reply fails, the result stays all zeros.
FirstLoad SpawnFirstLoad(const std::string& reader) {
    int output[2];
    if (pipe(output) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end, and the read end, which it has
    // no use for, is closed.
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string flag = kFirstLoadFlag + reader;
    char* const argv[] = {const_cast<char*>("bench_core"), const_cast<char*>(flag.c_str()),
                          nullptr};
    pid_t child = 0;
    const bool started =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end before reading, or the read loop would never see the
    // end of the data.
    close(output[1]);
    std::string reply;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        reply.append(buffer, size_t(got));
    close(output[0]);
    // Reaps the child once its output is drained. Without a started child the pid could still be
    // 0, and waitpid would then wait for any child in the process group.
    if (started) waitpid(child, nullptr, 0);
    FirstLoad load;
    // The byte count is printed as an integer but read as a double, so "0.012345 5242880" fills
    // both fields.
    std::sscanf(reply.c_str(), "%lf %lf", &load.seconds, &load.bytes);
    return load;
}

// The median of several fresh processes for each reader.
FirstLoad MedianFirstLoad(const std::string& reader) {
    std::vector<FirstLoad> loads;
    for (int run = 0; run < 5; ++run) loads.push_back(SpawnFirstLoad(reader));
    // With five runs this picks values[2], the third smallest. Each field is sorted on its own, so
    // the time and the memory may come from different runs.
    const auto median = [&](double FirstLoad::*field) {
        std::vector<double> values;
        for (const FirstLoad& load : loads) values.push_back(load.*field);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    return {median(&FirstLoad::seconds), median(&FirstLoad::bytes)};
}

void BM_XmlFirstLoad(benchmark::State& state) {
    FirstLoad ours;
    FirstLoad theirs;
    for (auto _ : state) {
        ours = MedianFirstLoad("ours");
        theirs = MedianFirstLoad("pugixml");
    }
    state.counters["first_load_ms"] = ours.seconds * 1000;
    state.counters["first_load_ms_pugixml"] = theirs.seconds * 1000;
    state.counters["first_load_ratio"] = theirs.seconds > 0 ? ours.seconds / theirs.seconds : 0;
    state.counters["peak_mib"] = ours.bytes / (1 << 20);
    state.counters["peak_mib_pugixml"] = theirs.bytes / (1 << 20);
    state.counters["peak_ratio"] = theirs.bytes > 0 ? ours.bytes / theirs.bytes : 0;
}
// One iteration already starts ten processes, five per reader. The results are assigned, not
// summed, so more iterations would only keep the last medians.
BENCHMARK(BM_XmlFirstLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// With the first-load flag the program is the fresh process of BM_XmlFirstLoad.
int main(int argc, char** argv) {
    // Tested before the benchmark library sees the arguments, since it would reject this flag as
    // unrecognized.
    if (argc == 2 && std::strncmp(argv[1], kFirstLoadFlag, std::strlen(kFirstLoadFlag)) == 0) {
        return RunFirstLoad(argv[1] + std::strlen(kFirstLoadFlag));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
