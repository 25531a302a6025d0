// Build step: the motion library. demo/recipes/motions.xml lists each motion's keys; every
// motion becomes data/motions/<name>.motion in the engine's motion format.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <system_error>

#include "build_step.h"
#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "scene/motion_keys.h"

namespace {

// Reads `count` numbers separated by white space. strtof leaves `end` at `cursor` when it finds no
// number, which ends the loop early: "1 2" with count 3 fails after two. Text after the last
// wanted number is not looked at.
bool ParseNumbers(const std::string& text, float* values, int count) {
    int read = 0;
    const char* cursor = text.c_str();
    for (; read < count; ++read) {
        char* end = nullptr;
        values[read] = std::strtof(cursor, &end);
        if (end == cursor) break;
        cursor = end;
    }
    return read == count;
}

// Adds one key: its time, which must not go back, and its channels. The first key decides
// which channels the motion has: a later key must give exactly those.
bool AddKey(const cXmlNode& key, MotionKeys& keys) {
    float v[4] = {};
    const std::string time = GetAttribute(key, "time", "");
    // Equal times are allowed; only a step backwards is refused.
    if (!ParseNumbers(time, v, 1) || (!keys.times.empty() && v[0] < keys.times.back())) {
        return false;
    }
    // The time is stored before the channels are read, because they reuse `v`. When a channel then
    // fails, the key stays half added, so the caller must discard the whole motion.
    keys.times.push_back(v[0]);
    const size_t index = keys.times.size() - 1;
    // `have` is the number of entries the channel holds and `index` the number of earlier keys. A
    // channel that is given must have an entry for every earlier key, and one left out must have
    // none. If the second key brings the first "scale", have is 0 and index is 1, so it fails; if
    // it drops "position", have is 1 and it fails too.
    auto channel = [&](const char* name, int count, auto&& add, size_t have) {
        const std::string text = GetAttribute(key, name, "");
        if (text.empty()) return have == 0;
        if (have != index || !ParseNumbers(text, v, count)) return false;
        add();
        return true;
    };
    return channel(
               "position", 3, [&] { keys.positions.push_back({v[0], v[1], v[2], 0}); },
               keys.positions.size()) &&
           channel(
               "scale", 3, [&] { keys.scales.push_back({v[0], v[1], v[2], 0}); },
               keys.scales.size()) &&
           channel(
               "color", 4, [&] { keys.colors.push_back({v[0], v[1], v[2], v[3]}); },
               keys.colors.size()) &&
           channel(
               "angle", 1,
               [&] {
                   // Degrees to half the angle in radians, as a quaternion about z needs: 180
                   // gives pi / 2, hence z = 1 and w = 0.
                   const float half = v[0] * std::numbers::pi_v<float> / 360.0f;
                   keys.rotations.push_back({0, 0, std::sin(half), std::cos(half)});
               },
               keys.rotations.size());
}

// The engine's writer works on a stream in memory, and the finished bytes then go to the file in
// one piece.
bool WriteMotion(const std::filesystem::path& file, const MotionKeys& keys) {
    cMemoryStream bytes;
    WriteMotionKeys(bytes, keys);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.GetData(), bytes.GetSize());
    return bool(out);
}

bool BuildMotions(const BuildContext& context) {
    const std::filesystem::path recipe = context.recipes / "motions.xml";
    cXmlDocument document;
    if (!LoadRecipes(context, "motions.xml", document)) return false;
    const std::filesystem::path folder = context.output / "data" / "motions";
    std::error_code error;
    // A failure is not reported at this point; it shows when the first motion file cannot be
    // opened.
    std::filesystem::create_directories(folder, error);
    for (const cXmlNode* motion = document.GetRoot().GetFirstChild(); motion;
         motion = motion->GetNext()) {
        const std::string name = GetAttribute(*motion, "name", "");
        MotionKeys keys;
        // Without a name no key is read, and after a bad key the remaining ones are skipped.
        bool good = !name.empty();
        for (const cXmlNode* key = motion->GetFirstChild(); good && key; key = key->GetNext()) {
            good = AddKey(*key, keys);
        }
        // A motion without keys is refused as well. The step ends at the first bad motion, so
        // later ones are neither checked nor written in that run.
        if (!good || keys.times.empty()) {
            std::fprintf(stderr, "data_builder: motion \"%s\" in %s: a key has a bad time or "
                                 "leaves out a channel the others give\n",
                         name.c_str(), recipe.c_str());
            return false;
        }
        if (!WriteMotion(folder / (name + ".motion"), keys)) {
            std::fprintf(stderr, "data_builder: cannot write motion %s\n", name.c_str());
            return false;
        }
    }
    return true;
}

const BuildStepRegistration kRegistration("motions", 30, BuildMotions);

}  // namespace
