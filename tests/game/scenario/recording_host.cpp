/*
 * Stands in for a location: commands call it through the host interface, and it answers from
 * public fields that a test sets and writes the requests into lists that the test reads back.
 * LoadScript turns text into states and picks the current one, and Step then moves currentCommand
 * on by whatever the command returns. Item, sound, panel and window requests share the list behind
 * Calls, while zooms, minigames and fades have lists of their own. Objects are made below root,
 * and the comics, movie and map windows below a separate parent.
 */
#include "recording_host.h"

#include <gtest/gtest.h>

#include "core/files/memory_stream.h"
#include "core/log.h"

RecordingHost::RecordingHost(const std::string& name)
    : root(name, nullptr), panel("gpanel", nullptr), windows("windows", nullptr), m_name(name) {}

RecordingHost::~RecordingHost() {
    // The commands point at objects below the root; they go first.
    states.clear();
}

void RecordingHost::LoadScript(const std::string& text, const std::string& state) {
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    m_document = std::make_unique<cXmlDocument>();
    // A failed parse ends this method here and leaves the states and both current pointers as they
    // were; the calling test itself goes on.
    ASSERT_TRUE(m_document->LoadFile(stream)) << text;
    states = ReadScenarioStates(*m_document, *this);
    // The commands must not depend on the document once it is read.
    m_document.reset();
    if (!state.empty()) {
        SetState(state);
        // SetState changes currentRoot alone, so the step position has to be moved to the new
        // state here.
        currentCommand = currentRoot;
    }
}

void RecordingHost::Step() {
    // An unknown state leaves both pointers null after LoadScript, and a step then fails the test
    // here instead of calling through null.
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

// Walks the path segment by segment: "box.lid" looks up "box" below root, then "lid" below the
// box. A segment that is not found makes the object null, which ends the loop and is the result. A
// leading "parent" is special only when a dot follows it; alone it is an ordinary child name.
cSceneObject* RecordingHost::FindObject(const std::string& path) {
    cSceneObject* object = &root;
    size_t from = 0;
    while (object) {
        const size_t dot = path.find('.', from);
        // Without a further dot the length is a huge unsigned number, and substr then takes the
        // rest of the path.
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
    // An unknown name is logged and still replaces the current root, with null.
    if (!state) {
        LOG_ERROR("Location '%s' error. State '%s' not found.\n", m_name.c_str(), name.c_str());
    }
    currentRoot = state;
}

// Dropping the fades also ends the busy time they cause, unless waitSetBusy is set.
void RecordingHost::ClearWaitSet() {
    ++waitSetClears;
    fades.clear();
}

void RecordingHost::StartFade(cSceneObject* object, int direction) {
    fades.emplace_back(object->GetName(), direction);
}

bool RecordingHost::HasItem(const std::string& name, int count) {
    auto found = inventory.find(name);
    // The name needs an entry even when the count is 0.
    return found != inventory.end() && found->second >= count;
}

void RecordingHost::RequestLocationChange(const std::string& name) {
    locationRequests.push_back(name);
}

cSceneObject* RecordingHost::GetChildLocation(const std::string& name) {
    // A zoom that exists is returned without a record, so "make" appears once per zoom however
    // often it is asked for.
    if (cSceneObject* existing = root.FindChild(name)) return existing;
    cSceneObject* zoom = AddObject(name, nullptr, false);
    if (zoomsWithObjects.count(name)) AddObject("thing", zoom);
    zoomCalls.push_back("make " + name);
    return zoom;
}

void RecordingHost::CollectZoomHints(cSceneObject* zoom, std::vector<HintRecord>& records) {
    auto found = zoomHints.find(zoom->GetName());
    if (found != zoomHints.end())
        records.insert(records.end(), found->second.begin(), found->second.end());
}

void RecordingHost::OpenZoom(cSceneObject* zoom) {
    zoom->SetVisible(true);
    zoomCalls.push_back("open " + zoom->GetName());
}

void RecordingHost::CloseZoom() {
    zoomCalls.push_back("close");
}

cSceneObject* RecordingHost::CreateMinigame(const std::string& key) {
    // Recorded before the key is checked, so a request for an unknown game is seen although it
    // yields null.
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
    // A game without a prepared result answers with an empty string. The result stays in the map,
    // so taking it twice gives the same text.
    return minigameResults[game];
}

void RecordingHost::AddAim(const std::string& name, int arg) {
    Record("addaim " + name + " " + std::to_string(arg));
}

// Taking raises the inventory count, so a later HasItem sees the items; RemoveItems just records
// the request and leaves the count alone.
void RecordingHost::TakeItems(const std::string& name, int count) {
    Record("take " + name + " " + std::to_string(count) +
           (flyStart.empty() ? "" : " from " + flyStart));
    inventory[name] += count;
}

void RecordingHost::RemoveItems(const std::string& name, int count) {
    Record("remove " + name + " " + std::to_string(count));
}

void RecordingHost::RedirectDialog(const std::string& from, const std::string& to) {
    Record("redirect " + from + " " + to);
}

void RecordingHost::PlaySound(const std::string& name) {
    // A sound starts with a new wait set, so it counts as a clear and drops the fades held so far.
    // The looped sound in the header does not do this.
    ClearWaitSet();
    Record("sound " + name);
}

void RecordingHost::AddAmbientSound(const std::string& name, float weight) {
    // Cuts the six decimals to three characters: 0.5 is first written as "0.500000" and recorded
    // as "0.5".
    Record("ambient " + name + " " + std::to_string(weight).substr(0, 3));
}

cSceneObject* RecordingHost::FindPanelObject(const std::string& path) {
    return panel.GetChildren().FindChildByPath(path);
}

// Finds or makes a hidden window for a name listed in windowNames, and gives null for others. The
// kind is part of the key, so comics and a movie of the same name get separate windows.
cSceneObject* RecordingHost::Window(const std::string& kind, const std::string& name) {
    if (!windowNames.count(name)) return nullptr;
    const std::string key = kind + " " + name;
    if (cSceneObject* existing = windows.FindChild(key)) return existing;
    Record("make " + key);
    cSceneObject* window = new cSceneObject(key, &windows);
    window->SetVisible(false);
    return window;
}

cSceneObject* RecordingHost::ShowComics(const std::string& name) {
    cSceneObject* window = Window("comics", name);
    if (window) window->SetVisible(true);
    // Recorded even when the name is unknown and null is returned.
    Record("comics " + name);
    return window;
}

cSceneObject* RecordingHost::ShowMovie(const std::string& name) {
    cSceneObject* window = Window("movie", name);
    if (window) window->SetVisible(true);
    Record("movie " + name);
    return window;
}

cSceneObject* RecordingHost::OpenDiaryMap(const std::string& complete) {
    Record("map " + complete);
    // The map needs no entry in windowNames; it is made on first use and the same object is shown
    // again later.
    cSceneObject* map = windows.FindChild("map");
    if (!map) map = new cSceneObject("map", &windows);
    map->SetVisible(true);
    return map;
}

void RecordingHost::ShowHelp(const std::string& arrowKey, const std::string& helpId,
                             cSceneObject* target, cSceneObject* secondTarget) {
    const auto nameOf = [](cSceneObject* object) {
        return object ? object->GetName() : std::string("-");
    };
    Record("help " + arrowKey + " " + helpId + " " + nameOf(target) + " " + nameOf(secondTarget));
}

void RecordingHost::SwitchIspyMode(const std::string& listName, bool on) {
    Record(std::string("ispy ") + (on ? "on " : "off") + listName);
}

// Reading the flag clears it, so one pending request is answered with true once.
bool RecordingHost::TakeOnshowPending() {
    const bool pending = onshowPending;
    onshowPending = false;
    return pending;
}

std::string RecordingHost::Calls(const char* separator) const {
    std::string text;
    for (const std::string& call : calls) text += (text.empty() ? "" : separator) + call;
    return text;
}

void RecordingHost::CombineItems(const std::vector<std::pair<std::string, std::string>>& parts) {
    std::string call = "combine";
    // Just the second string of each pair is recorded: the pairs (a, b) and (c, d) give "combine b
    // d".
    for (const auto& part : parts) call += " " + part.second;
    Record(call);
}
