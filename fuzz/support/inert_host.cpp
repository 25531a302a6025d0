/*
 * Loads a scenario script into a map of states and lets callers choose one as the current root.
 * The map owns the command trees, while the root is a plain pointer into it, so ReadScript comes
 * before SetState.
 */
#include "support/inert_host.h"

#include <fstream>
#include <iterator>

#include "core/files/memory_stream.h"

namespace fuzz {

InertHost::InertHost() : m_location("fuzz location", nullptr) {}

// The states go first: their commands may still hold the location.
InertHost::~InertHost() {
    m_states.clear();
}

bool InertHost::ReadScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    cMemoryStream stream;
    stream.SetName(path);
    stream.Write(text.data(), int(text.size()));
    stream.Seek(0, kSeekBegin);
    cXmlDocument document;
    if (!document.Load(stream)) return false;
    m_states = ReadScenarioStates(document.GetRoot(), *this);
    // A well-formed document that yields no states also counts as a failure.
    return !m_states.empty();
}

void InertHost::SetState(const std::string& name) {
    const auto found = m_states.find(name);
    m_root = found == m_states.end() ? nullptr : found->second.get();
}

cScenarioCommand* InertHost::FindState(const std::string& name) {
    // An empty name means the current root here, whereas SetState looks it up like any other name.
    if (name.empty()) return m_root;
    const auto found = m_states.find(name);
    return found == m_states.end() ? nullptr : found->second.get();
}

}  // namespace fuzz
