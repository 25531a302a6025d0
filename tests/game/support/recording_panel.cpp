/*
 * Keeps what a location asks for as strings, counts and pointers a test can read back, and answers
 * its queries from values the test has set.
 */
#include "game/support/recording_panel.h"

#include "core/strings.h"
#include "game/progress/game_state.h"

namespace game_testing {

RecordingPanel::RecordingPanel() {
    Game().panel = this;
}

RecordingPanel::~RecordingPanel() {
    // A panel published later stays in place when this one goes.
    if (Game().panel == this) Game().panel = nullptr;
}

cSceneObject* RecordingPanel::ShowList(const std::string& name) {
    shownList = name;
    const auto found = pages.find(name);
    return found == pages.end() ? nullptr : found->second;
}

void RecordingPanel::AddListItem(const std::string& name, const WString& text) {
    listItems.push_back(name + "=" + WideToUtf8(text));
}

void RecordingPanel::ClearItemList() {
    listItems.clear();
    ++listClears;
}

void RecordingPanel::FlyToList(const std::string& name, const Matrix&, cObjectVisual*) {
    flights.push_back(name);
}

void RecordingPanel::AddItem(const Matrix& from, const std::string& name, int count, bool fly) {
    items[name] += count;
    const Vec3 at = from.Translation();
    // Two of "key" at (100.7, 50) with fly set are recorded as "key 2 1 100 50".
    addedItems.push_back(name + " " + std::to_string(count) + " " + (fly ? "1 " : "0 ") +
                         std::to_string(int(at.x)) + " " + std::to_string(int(at.y)));
}

void RecordingPanel::DetachFromCursor(cSceneObject* object) {
    // Null detaches everything; an object loses all its entries, even if attached twice.
    if (!object) {
        attached.clear();
        return;
    }
    std::erase(attached, object);
}

bool RecordingPanel::HasItem(const std::string& name, int count) {
    const auto found = items.find(name);
    // A name that was never added fails even for a count of 0.
    return found != items.end() && found->second >= count;
}

}  // namespace game_testing
