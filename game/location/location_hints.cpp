// The hint search of a location: what the player could do next, found by walking the script's
// command trees, shown by the game panel's hint markers (the hint button) or as the lens cursor
// over objects that open a zoom location.
#include <algorithm>

#include "game/location/location_access.h"
#include "game/location/location_form.h"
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

void ShowHintAt(const Vec3& point, const std::string& item) {
    if (cGameProgress* progress = cGameProgress::GetCurrent()) progress->hintCharge = 0.0f;
    if (location_access::Panel()) location_access::Panel()->ShowHintAt(point, item);
}

}  // namespace

void cLocationForm::CollectHints(std::vector<HintRecord>& records, const std::string& filter,
                                 int kind) {
    HintContext() = HintWalkContext();
    if (!m_stateRoot) return;
    if (!filter.empty()) {
        HintContext().filter = filter;
        m_stateRoot->CollectHints(records, true);
        std::erase_if(records, [kind](const HintRecord& record) { return record.kind != kind; });
        return;
    }
    m_stateRoot->CollectHints(records, false);
    // Stable, so that among equal kinds the script's order decides.
    std::stable_sort(records.begin(), records.end(),
                     [](const HintRecord& a, const HintRecord& b) { return a.kind < b.kind; });
}

void cLocationForm::GetHints(std::vector<HintRecord>& records) {
    if (m_command) m_command->CollectHints(records, false);
}

void cLocationForm::CollectZoomHints(cSceneObject* zoom, std::vector<HintRecord>& records) {
    if (auto* location = dynamic_cast<cLocationForm*>(zoom)) location->GetHints(records);
}

bool cLocationForm::GiveHint() {
    if (Game().ispyMode) {
        // The search's own hint: the first object still to find.
        if (!GetSearchList().empty() && !GetSearchList().front().objects.empty()) {
            ShowHintAt(WorldTranslation(*GetSearchList().front().objects.front()), std::string());
        }
        return true;
    }
    if (m_openZoom && m_openZoom->GiveHint()) return true;
    std::vector<HintRecord> records;
    CollectHints(records, std::string(), 0);
    if (!records.empty()) {
        const HintRecord& best = records.front();
        ShowHintAt({best.x, best.y, kHintDepth}, best.neededItem);
        return true;
    }
    if (IsCurrent()) return true;
    if (cSceneObject* close = FindChildByPath("border/close")) {
        if (g_helpManager) g_helpManager->ShowHelp("rt", std::string(), close, nullptr);
        return true;
    }
    Hide();
    return false;
}

bool cLocationForm::GiveCurrentHint() {
    cLocationForm* location = Game().currentLocation;
    return location && location->GiveHint();
}
