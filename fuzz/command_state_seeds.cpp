// Writes command-state streams of a script, as the location saves them, for the seed corpus of
// fuzz_command_state: for every state its tree with no command current, with the root current
// and with its last command (depth first) current.
//
//   fuzz_command_state_seeds SCRIPT FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/files/memory_stream.h"
#include "support/fuzz_support.h"
#include "support/inert_host.h"

namespace {

cScenarioCommand* LastCommand(cScenarioCommand& command) {
    const auto& children = command.GetChildren();
    return children.empty() ? &command : LastCommand(*children.back());
}

void WriteSeed(const std::filesystem::path& path, const cScenarioCommand& root) {
    cMemoryStream stream;
    root.SaveState(stream);
    std::ofstream(path, std::ios::binary).write(stream.GetData(), stream.GetSize());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCRIPT FOLDER\n", argv[0]);
        return 2;
    }
    fuzz::InitEngine();
    fuzz::InertHost host;
    if (!host.ReadScript(argv[1])) {
        std::fprintf(stderr, "%s: cannot read the script %s\n", argv[0], argv[1]);
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    for (auto& [name, state] : host.GetStates()) {
        const std::string stem = name.empty() ? "unnamed" : name;
        host.SetCurrentCommand(nullptr);
        WriteSeed(folder / (stem + "_none"), *state);
        host.SetCurrentCommand(state.get());
        WriteSeed(folder / (stem + "_root"), *state);
        host.SetCurrentCommand(LastCommand(*state));
        WriteSeed(folder / (stem + "_last"), *state);
    }
    return 0;
}
