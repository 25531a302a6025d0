// The data builder: turns the sample game's sources into resource group folders in a working
// folder and, on request, writes each group as a pack file into a second folder.
//   data_builder SOURCE OUTPUT [--pack PACK_FOLDER]
#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>

#include "build_step.h"
#include "core/files/file_stream.h"
#include "core/resources/resource_group.h"
#include "core/resources/resource_manager.h"
#include "core/singleton.h"
#include "game/game_types.h"
#include "platform/native_path.h"
#include "scene/scene_startup.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: data_builder SOURCE OUTPUT [--pack PACK_FOLDER]\n");
    return 2;
}

bool RunSteps(const BuildContext& context) {
    std::vector<BuildStep> steps = BuildSteps();
    std::stable_sort(steps.begin(), steps.end(), [](const BuildStep& a, const BuildStep& b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    for (const BuildStep& step : steps) {
        std::printf("data_builder: %s\n", step.name.c_str());
        if (!step.run(context)) return false;
    }
    return true;
}

// Every group folder of the output becomes a pack of the same name; other files are copied.
bool WritePacks(const fs::path& output, const fs::path& packs) {
    // Every type a group may hold must be known before it loads.
    RegisterEngineTypes();
    RegisterGameObjectTypes();
    cResourceManager* manager = cResourceManager::Instance();
    std::error_code error;
    fs::create_directories(packs, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(output, error)) {
        const fs::path target = packs / entry.path().filename();
        if (!entry.is_directory()) {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error);
            continue;
        }
        const std::string group = platform::ToProgramPath(entry.path().string());
        manager->LoadGroup(group);
        cFileStream pack(platform::ToProgramPath(target.string()), kCreateAlways,
                         kAccessRead | kAccessWrite, kShareRead);
        manager->SavePack(group, pack, 0);
        const size_t written = manager->FindGroup(group)->GetResources().size();
        const cResourceGroup check(platform::ToProgramPath(target.string()));
        std::printf("data_builder: pack %s: %zu resources\n", target.c_str(), written);
        if (!pack.IsOpen() || check.GetResources().size() != written) {
            std::fprintf(stderr, "data_builder: pack %s does not read back\n", target.c_str());
            return false;
        }
    }
    return !error;
}

int Build(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--pack")) return Usage();
    BuildContext context;
    std::error_code error;
    context.source = fs::absolute(argv[1], error);
    context.output = fs::absolute(argv[2], error);
    context.recipes = context.source / "recipes";
    if (!fs::is_directory(context.source)) {
        std::fprintf(stderr, "data_builder: %s is not a folder\n", argv[1]);
        return 1;
    }
    fs::create_directories(context.output, error);
    if (!RunSteps(context)) return 1;
    if (argc == 5 && !WritePacks(context.output, fs::absolute(argv[4], error))) return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int result = Build(argc, argv);
    SingletoneBase::DestroyAll();
    return result;
}
