// Build step: the sample game's sounds, synthesised into the data group's "sounds" folder
// (effects as WAV, music loops as Ogg Vorbis).
#include <cstdio>
#include <system_error>

#include "build_step.h"
#include "tools/sound_assets.h"

namespace {

bool BuildSounds(const BuildContext& context) {
    const std::filesystem::path folder = context.output / "data" / "sounds";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "data_builder: cannot make %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return false;
    }
    return sound_assets::WriteSampleSounds(folder.string());
}

const BuildStepRegistration kRegistration("sounds", 20, BuildSounds);

}  // namespace
