/*
 * Show, Hide and the making of zooms are both recorded in calls and carried out, while hints and
 * fades are only recorded. State, command and click calls pass to the script given to UseScript;
 * without one they do nothing or answer null or an empty name. Items and zoom hints come from maps
 * a test fills.
 */
#include "game/location/support/recording_location.h"

#include "game/location/location_script.h"

namespace location_testing {

RecordingLocation::RecordingLocation(const std::string& name, RecordingLocation* owner)
    : cSceneObject(name, owner), m_owner(owner) {}

cSceneObject* RecordingLocation::AddObject(const std::string& name,
                                           const std::map<std::string, std::string>& properties,
                                           cSceneObject* parent, bool visible, bool enabled) {
    auto* object = new cSceneObject(name, parent ? parent : this);
    for (const auto& [key, value] : properties) object->SetProperty(key, value);
    object->SetVisible(visible);
    object->SetEnabled(enabled);
    return object;
}

std::string RecordingLocation::Calls() const {
    std::string text;
    for (const std::string& call : calls) text += (text.empty() ? "" : ", ") + call;
    return text;
}

// Walks down one child per part. For "a.b" the first dot is at 1, so "a" is sought here, then "b",
// from index 2, below it. In the last part dot is npos, and the oversized length makes substr take
// the rest. A missing part ends the walk with null.
cSceneObject* RecordingLocation::FindObject(const std::string& path) {
    cSceneObject* object = this;
    size_t from = 0;
    while (object) {
        const size_t dot = path.find('.', from);
        object = object->FindChild(path.substr(from, dot - from));
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    return object;
}

cLocationContext* RecordingLocation::MakeZoom(const std::string& name) {
    // Recorded on this location; the new zoom starts with an empty list of its own.
    Record("make " + name);
    return new RecordingLocation(name, this);
}

void RecordingLocation::Show() {
    Record(GetName() + " show");
    SetVisible(true);
}

void RecordingLocation::Hide() {
    Record(GetName() + " hide");
    SetVisible(false);
}

bool RecordingLocation::GiveHint() {
    Record(GetName() + " hint");
    return hintGiven;
}

void RecordingLocation::StartFade(cSceneObject* object, int direction) {
    Record("fade " + object->GetName() + " " + std::to_string(direction));
}

cScenarioCommand* RecordingLocation::FindState(const std::string& name) {
    return m_script ? m_script->FindState(name) : nullptr;
}

void RecordingLocation::SetState(const std::string& name) {
    if (m_script) m_script->SetState(name);
}

cScenarioCommand* RecordingLocation::GetCurrentStateRoot() {
    return m_script ? m_script->GetStateRoot() : nullptr;
}

cScenarioCommand* RecordingLocation::GetCurrentCommand() const {
    return m_script ? m_script->GetCommand() : nullptr;
}

void RecordingLocation::SetCurrentCommand(cScenarioCommand* command) {
    if (m_script) m_script->SetCommand(command);
}

const std::string& RecordingLocation::GetClickedName() const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    return m_script ? m_script->GetClicked() : none;
}

void RecordingLocation::SetClickConsumed() {
    if (m_script) m_script->ConsumeClick();
}

// An item not in the map is not held, even for a count of 0.
bool RecordingLocation::HasItem(const std::string& name, int count) {
    const auto found = inventory.find(name);
    return found != inventory.end() && found->second >= count;
}

// Appends, so records already gathered stay; an unlisted zoom adds nothing.
void RecordingLocation::CollectZoomHints(cSceneObject* zoom, std::vector<HintRecord>& records) {
    const auto found = zoomHints.find(zoom->GetName());
    if (found != zoomHints.end())
        records.insert(records.end(), found->second.begin(), found->second.end());
}

}  // namespace location_testing
