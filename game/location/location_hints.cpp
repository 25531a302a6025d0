/*
 * Turns the state of the script into one hint on the screen. Give tries its sources in order: the
 * running search, the open zoom location, then the records that Collect gathers by walking the
 * current state's commands. The walk shares its settings through HintContext, which Collect resets
 * before it starts.
 */
#include "game/location/location_hints.h"

#include <algorithm>

#include "game/location/location_access.h"
#include "game/location/location_context.h"
#include "game/location/location_script.h"
#include "game/location/location_search.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/scenario/hint_record.h"
#include "game/scenario/scenario_command.h"

namespace {

// The markers sit in front of the location's objects.
constexpr float kHintDepth = -1200.0f;

Vec3 WorldTranslation(const cSceneObject& object) {
    return object.GetTransform().GetWorld().Translation();
}

// The charge is spent even when there is no panel to show the marker.
void ShowHintAt(const Vec3& point, const std::string& item) {
    if (cGameProgress* progress = cGameProgress::GetCurrent()) progress->hintCharge.Spend();
    if (cLocationPanel* panel = location_access::Panel()) panel->ShowHintAt(point, item);
}

}  // namespace

void cLocationHints::Collect(std::vector<HintRecord>& records, const std::string& filter,
                             int kind) {
    // Without this reset, the filter of an earlier call would still narrow an unfiltered walk.
    HintContext() = HintWalkContext();
    cScenarioCommand* root = m_script.GetStateRoot();
    if (!root) return;
    if (!filter.empty()) {
        HintContext().filter = filter;
        root->CollectHints(records, true);
        // This goes over the whole vector, so records the caller already had in it are dropped too
        // if their kind differs.
        std::erase_if(records, [kind](const HintRecord& record) { return record.kind != kind; });
        return;
    }
    root->CollectHints(records, false);
    // Stable, so that among equal kinds the script's order decides.
    std::stable_sort(records.begin(), records.end(),
                     [](const HintRecord& a, const HintRecord& b) { return a.kind < b.kind; });
}

// Unlike Collect, this neither resets HintContext nor sorts.
void cLocationHints::CollectFromCurrentCommand(std::vector<HintRecord>& records) {
    if (cScenarioCommand* command = m_script.GetCommand()) {
        command->CollectHints(records, false);
    }
}

bool cLocationHints::Give() {
    if (Game().ispyMode) {
        // The search's own hint: the first object still to find.
        const std::vector<IspyGroup>& list = m_search.GetList();
        if (!list.empty() && !list.front().objects.empty()) {
            ShowHintAt(WorldTranslation(*list.front().objects.front()), std::string());
        }
        // The search counts as answered even with an empty list, so the script's hints are not
        // consulted while it runs.
        return true;
    }
    cLocationContext* zoom = m_location.GetOpenZoom();
    // False means the zoom location has just hidden itself, so this location gives its own hint in
    // the same call.
    if (zoom && zoom->GiveHint()) return true;
    std::vector<HintRecord> records;
    Collect(records, std::string(), 0);
    if (!records.empty()) {
        // The lowest kind wins: kinds 2, 1, 1 sort to 1, 1, 2, and the earlier of the two 1s is
        // shown.
        const HintRecord& best = records.front();
        ShowHintAt({best.x, best.y, kHintDepth}, best.neededItem);
        return true;
    }
    // The current location stays open with nothing to show; only a zoom location goes on to its
    // close button or hides.
    if (m_location.IsCurrent()) return true;
    if (cSceneObject* close = m_location.GetLocationObject().FindChildByPath("border/close")) {
        if (g_helpManager) g_helpManager->ShowHelp("rt", std::string(), close, nullptr);
        return true;
    }
    m_location.Hide();
    return false;
}
