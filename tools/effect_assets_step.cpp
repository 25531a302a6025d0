// Build step: the sample game's shader effects, from demo/recipes/effects into the data
// group's "effects" folder. Each is read with the engine's effect reader first, so a broken
// effect stops the build instead of drawing nothing in the game.
#include <cstdio>
#include <fstream>
#include <system_error>

#include "build_step.h"
#include "graphics/effect_file.h"

namespace fs = std::filesystem;

namespace {

bool CheckAndCopy(const fs::path& source, const fs::path& folder) {
    std::ifstream in(source, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    std::vector<platform::EffectPassSource> passes;
    std::string error;
    if (!ParseEffectFile(bytes, passes, error)) {
        std::fprintf(stderr, "data_builder: effect %s: %s\n", source.c_str(), error.c_str());
        return false;
    }
    std::ofstream out(folder / source.filename(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool BuildEffects(const BuildContext& context) {
    const fs::path folder = context.output / "data" / "effects";
    std::error_code error;
    fs::create_directories(folder, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(context.recipes / "effects", error)) {
        if (entry.path().extension() == ".fx" && !CheckAndCopy(entry.path(), folder)) return false;
    }
    if (error) {
        std::fprintf(stderr, "data_builder: effects: %s\n", error.message().c_str());
        return false;
    }
    return true;
}

const BuildStepRegistration kRegistration("effects", 10, BuildEffects);

}  // namespace
