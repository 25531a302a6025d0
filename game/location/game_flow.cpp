/*
 * Drives the screens around the location being played: the panel, the dialogues, the help arrows,
 * the search mode and the way out to the main menu. The location is asked for anew on each call,
 * so a change of location needs no notice here, and a null answer leaves out the steps that need
 * one. The panel's wanted state is also kept in the player's progress, from which a location's
 * Show brings the panel back.
 */
#include "game/location/game_flow.h"

#include <vector>

#include "game/location/location_access.h"
#include "game/location/location_form.h"
#include "game/location/location_search.h"
#include "game/location/played_location.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/dialog_manager.h"
#include "game/windows/diary_map_form.h"
#include "game/windows/window_placement.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"

using location_access::Panel;

namespace {

// The window goes to the end of its parent's children and to the depth z, and shows: in front
// of the location, in the order the windows come.
void ShowInFront(cWindow& window, float z) {
    window.ReorderInParent(false);
    SetWorldDepth(window, z);
    window.Show();
}

}  // namespace

cGameFlow& cGameFlow::Instance() {
    // The lambda looks the location up at each call, so this long-lived object holds no pointer to
    // a location that may be deleted.
    static cGameFlow flow([]() -> cPlayedLocation* { return cLocationForm::Current(); });
    return flow;
}

void cGameFlow::ReturnToMainMenu(bool turnPage) {
    // Before the hide, which turns the page or not by it.
    Game().quickSwitch = !turnPage;
    StopSoundsAndHide();
    if (m_mainMenuShower) m_mainMenuShower();
}

void cGameFlow::StopSoundsAndHide() {
    cSoundPlayer::Instance()->StopAll();
    cSoundManager::Instance()->FadeOutMusic();
    if (cPlayedLocation* location = GetCurrent()) location->Hide();
}

// The progress records the wish even when there is no panel object. cLocationForm::Show compares
// that flag with the panel's visibility and calls here if they differ.
void cGameFlow::ShowPanel(bool show) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    auto* panel = Panel() ? dynamic_cast<cWindow*>(Panel()->GetPanelObject()) : nullptr;
    if (!show) {
        if (panel) panel->Hide();
        if (progress) progress->panelShown = false;
        return;
    }
    if (panel) {
        ShowInFront(*panel, -1000.0f);
        // Must follow ShowInFront, whose Show would undo the clothes and cursor objects put on
        // earlier.
        DressPanel(progress);
    }
    if (progress) progress->panelShown = true;
}

// The panel's Show hides the clothes and lets go of the cursor's objects: the current
// location's are put back.
void cGameFlow::DressPanel(cGameProgress* progress) {
    cPlayedLocation* location = GetCurrent();
    if (!location) return;
    Panel()->ShowClothes(location->GetLocationName());
    if (!progress) return;
    // A copy, so the loop stays valid should AddToCursor change the progress's own list.
    const std::vector<std::string> onCursor = progress->cursorObjects;
    for (const std::string& path : onCursor) location->AddToCursor(path);
}

void cGameFlow::ShowManagers() {
    // The smaller z is nearer the viewer: -1050 puts the dialogues in front of the panel at -1000.
    if (g_dialogManager) ShowInFront(*g_dialogManager, -1050.0f);
    if (g_helpManager) {
        g_helpManager->ReorderInParent(false);
        g_helpManager->Show();
    }
    if (g_diaryMap) g_diaryMap->SetNextMode(false);
}

void cGameFlow::HideManagers() {
    cSceneObject* panel = Panel() ? Panel()->GetPanelObject() : nullptr;
    for (cSceneObject* object : {panel, static_cast<cSceneObject*>(g_dialogManager)}) {
        // A null entry fails both tests, and a panel that is not a window is still made invisible.
        if (auto* window = dynamic_cast<cWindow*>(object)) window->Hide();
        if (object) object->SetVisible(false);
    }
    if (g_helpManager) g_helpManager->Hide();
}

bool cGameFlow::GiveCurrentHint() {
    cPlayedLocation* location = GetCurrent();
    return location && location->GiveHint();
}

void cGameFlow::SetIspyMode(const std::string& listName, bool on, bool instant) {
    cPlayedLocation* location = GetCurrent();
    if (location) location->SetFlyStartName(std::string());
    // Without a location the switch still runs, with a null search.
    cLocationSearch::SwitchMode(location ? &location->GetSearch() : nullptr, listName, on, instant);
}

void cGameFlow::StartIspySearch() {
    if (cPlayedLocation* location = GetCurrent()) location->GetSearch().Start();
}
