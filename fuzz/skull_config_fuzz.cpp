// The skull game's configuration skull_config, read as the game reads it: the XML document, then
// the mirror rules of the sample game's four tubes. Every rule read must turn a beam into a
// finite direction, whatever it arrives with, or the beam would be drawn from NaN.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "game/minigames/skull_beam.h"
#include "support/fuzz_support.h"

namespace {

const std::vector<std::string> kTubes = {"tube_1", "tube_2", "tube_3", "tube_4"};

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto stream = fuzz::StreamOf(data, size);
    cXmlDocument document;
    // As the resource loads it: a document that does not parse is used empty.
    document.Load(*stream);
    const auto rules = skull_beam::ReadRules(document.GetRoot(), kTubes);
    if (rules.size() != kTubes.size()) std::abort();
    for (const std::vector<MirrorRule>& tube : rules) {
        for (int degrees = 0; degrees < 360; degrees += 45) {
            const float radians = float(degrees) * 3.14159265f / 180.0f;
            Vec3 direction(-std::sin(radians) * skull_beam::kReach,
                           std::cos(radians) * skull_beam::kReach, 0.0f);
            if (skull_beam::Turn(tube, direction) && !IsFinite(direction)) std::abort();
        }
    }
    return 0;
}
