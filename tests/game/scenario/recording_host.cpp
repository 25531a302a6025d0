#include "recording_host.h"

#include <gtest/gtest.h>

#include "core/files/memory_stream.h"
#include "core/log.h"

RecordingHost::RecordingHost(const std::string& name) : root(name, nullptr), m_name(name) {}

RecordingHost::~RecordingHost() {
    // The commands point at objects below the root; they go first.
    states.clear();
}

void RecordingHost::LoadScript(const std::string& text, const std::string& state) {
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    m_document = std::make_unique<cXmlDocument>();
    ASSERT_TRUE(m_document->LoadFile(stream)) << text;
    states = ReadScenarioStates(m_document->GetRoot(), *this);
    // The commands must not depend on the document once it is read.
    m_document.reset();
    if (!state.empty()) {
        SetState(state);
        currentCommand = currentRoot;
    }
}

void RecordingHost::Step() {
    ASSERT_NE(currentCommand, nullptr);
    currentCommand = currentCommand->Step();
}

cStateDeclaration* RecordingHost::GetState(const std::string& name) {
    auto found = states.find(name);
    return found == states.end() ? nullptr : found->second.get();
}

cSceneObject* RecordingHost::AddObject(const std::string& name, cSceneObject* parent, bool visible,
                                       bool enabled) {
    cSceneObject* object = new cSceneObject(name, parent ? parent : &root);
    object->SetVisible(visible);
    object->SetEnabled(enabled);
    return object;
}

cSceneObject* RecordingHost::FindObject(const std::string& path) {
    cSceneObject* object = &root;
    size_t from = 0;
    while (object) {
        const size_t dot = path.find('.', from);
        const std::string segment = path.substr(from, dot - from);
        object = from == 0 && segment == "parent" && dot != std::string::npos
                     ? root.GetParent()
                     : object->FindChild(segment);
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    return object;
}

void RecordingHost::SetState(const std::string& name) {
    cStateDeclaration* state = GetState(name);
    if (!state) {
        LOG_ERROR("Location '%s' error. State '%s' not found.\n", m_name.c_str(), name.c_str());
    }
    currentRoot = state;
}

void RecordingHost::ClearWaitSet() {
    ++waitSetClears;
    fades.clear();
}

void RecordingHost::StartFade(cSceneObject* object, int direction) {
    fades.emplace_back(object->GetName(), direction);
}

bool RecordingHost::HasItem(const std::string& name, int count) {
    auto found = inventory.find(name);
    return found != inventory.end() && found->second >= count;
}

void RecordingHost::RequestLocationChange(const std::string& name) {
    locationRequests.push_back(name);
}

cSceneObject* RecordingHost::GetChildLocation(const std::string& name) {
    if (cSceneObject* existing = root.FindChild(name)) return existing;
    cSceneObject* zoom = AddObject(name, nullptr, false);
    if (zoomsWithObjects.count(name)) AddObject("thing", zoom);
    zoomCalls.push_back("make " + name);
    return zoom;
}

void RecordingHost::OpenZoom(cSceneObject* zoom) {
    zoom->SetVisible(true);
    zoomCalls.push_back("open " + zoom->GetName());
}

void RecordingHost::CloseZoom() {
    zoomCalls.push_back("close");
}

cSceneObject* RecordingHost::CreateMinigame(const std::string& key) {
    minigameCalls.push_back("make " + key);
    if (!minigameKeys.count(key)) return nullptr;
    return AddObject(key, nullptr, false);
}

void RecordingHost::OpenMinigame(cSceneObject* game, const std::string& arg) {
    game->SetVisible(true);
    minigameCalls.push_back("open " + game->GetName() + (arg.empty() ? "" : " " + arg));
}

std::string RecordingHost::TakeMinigameResult(cSceneObject* game) {
    minigameCalls.push_back("result " + game->GetName());
    return minigameResults[game];
}
