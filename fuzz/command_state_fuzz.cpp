// The saved command-state stream of a location script, taken back as a location restores a
// saved game: the stream is loaded into a state's command tree of the sample courtyard's script
// (read once, as the location reads it), once into every state. A stream that does not fit
// leaves the current command as it was; one that fits makes a node of that tree current (or
// none), and the tree saved again loads again to the same command and the same bytes.
#include <cstdlib>
#include <set>
#include <string>

#include "core/files/memory_stream.h"
#include "support/fuzz_support.h"
#include "support/inert_host.h"

namespace {

fuzz::InertHost* g_host = nullptr;

void AddNodes(const cScenarioCommand& command, std::set<const cScenarioCommand*>& nodes) {
    nodes.insert(&command);
    for (const auto& child : command.GetChildren()) AddNodes(*child, nodes);
}

std::string Saved(const cScenarioCommand& root) {
    cMemoryStream stream;
    root.SaveState(stream);
    return std::string(stream.GetData(), size_t(stream.GetSize()));
}

bool Load(cScenarioCommand& root, const uint8_t* data, size_t size) {
    return root.LoadState(*fuzz::StreamOf(data, size));
}

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    g_host = new fuzz::InertHost;
    // A script that cannot be read would leave nothing to fuzz: say so loudly.
    Check(g_host->ReadScript(GAME_FUZZ_SCRIPT));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (auto& [name, state] : g_host->GetStates()) {
        g_host->SetState(name);
        g_host->SetCurrentCommand(nullptr);
        if (!Load(*state, data, size)) {
            Check(g_host->GetCurrentCommand() == nullptr);
            continue;
        }
        const cScenarioCommand* current = g_host->GetCurrentCommand();
        std::set<const cScenarioCommand*> nodes;
        AddNodes(*state, nodes);
        Check(!current || nodes.count(current) == 1);
        const std::string saved = Saved(*state);
        g_host->SetCurrentCommand(nullptr);
        Check(Load(*state, reinterpret_cast<const uint8_t*>(saved.data()), saved.size()));
        Check(g_host->GetCurrentCommand() == current && Saved(*state) == saved);
    }
    return 0;
}
