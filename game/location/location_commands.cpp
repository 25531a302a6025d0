// What the location does for the item, dialogue, sound and game-flow commands of its script.
#include <utility>

#include "core/text/text_manager.h"
#include "game/location/location_access.h"
#include "game/location/location_form.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/dialog_manager.h"

using location_access::ClearTooltip;
using location_access::Panel;
using location_access::PanelObject;

// The aim's text is looked up in the "aims" phrases under this location's name; without a panel
// nothing is looked up or added.
void cLocationForm::AddAim(const std::string& name, int arg) {
    cLocationPanel* panel = Panel();
    if (!panel) return;
    panel->AddAim(name, cTextManager::Instance()->GetPhrase("aims", GetName(), name), arg);
}

void cLocationForm::SolveAim(const std::string& name) {
    if (Panel()) Panel()->SolveAim(name);
}

void cLocationForm::RemoveItems(const std::string& name, int count) {
    if (Panel()) Panel()->RemoveItem(name, count);
}

void cLocationForm::CombineItems(const std::vector<std::pair<std::string, std::string>>& parts) {
    if (Panel()) Panel()->CombineItems(parts);
}

// The redirect goes to the running dialogues and to the player's progress, from which Activate
// hands the whole set back to the dialogue manager. A second redirect of the same `from` replaces
// the first in the progress.
void cLocationForm::RedirectDialog(const std::string& from, const std::string& to) {
    if (g_dialogManager) g_dialogManager->RedirectDialog(from, to);
    if (cGameProgress* progress = cGameProgress::GetCurrent()) {
        progress->dialogRedirects[from] = to;
    }
}

// The dialogue is sought under this form's own name, so a zoom location starts its own. The
// tooltip is cleared even without a dialogue manager.
void cLocationForm::StartDialog(const std::string& dialog) {
    if (g_dialogManager) g_dialogManager->StartDialog(GetName(), dialog);
    ClearTooltip();
}

bool cLocationForm::IsDialogBusy() {
    return g_dialogManager && g_dialogManager->IsBusy();
}

// A visible panel is left alone, since ShowPanel would reorder it, show it again and put the
// cursor's objects back once more.
void cLocationForm::ShowGamePanel() {
    cSceneObject* panel = PanelObject();
    if (panel && !panel->IsVisible()) ShowPanel(true);
}

// Acts only on a panel in the working state: one still appearing or already closing is not hidden
// again. A panel object that is not a window casts to null and is skipped.
void cLocationForm::HideGamePanel() {
    auto* panel = dynamic_cast<cWindow*>(PanelObject());
    if (panel && panel->GetState() == kWorking) ShowPanel(false);
}

void cLocationForm::FillHint() {
    location_access::FillHint();
}

// Only leaves a request in the progress; Restart is not called from here, so the calling script is
// not reset in the middle of its step.
void cLocationForm::RequestRestart() {
    if (cGameProgress* progress = cGameProgress::GetCurrent()) progress->restartRequested = true;
}

cSceneObject* cLocationForm::FindPanelObject(const std::string& path) {
    cSceneObject* panel = PanelObject();
    return panel ? panel->GetChildren().FindChildByPath(path) : nullptr;
}

void cLocationForm::CreateListPage(const std::string& name) {
    if (Panel()) Panel()->CreateListPage(name);
}

void cLocationForm::RemoveListPage(const std::string& name) {
    if (Panel()) Panel()->RemoveListPage(name);
}

void cLocationForm::ShowHelp(const std::string& arrowKey, const std::string& helpId,
                             cSceneObject* target, cSceneObject* secondTarget) {
    if (g_helpManager) g_helpManager->ShowHelp(arrowKey, helpId, target, secondTarget);
}

bool cLocationForm::IsHelpShown() {
    return g_helpManager && g_helpManager->IsActive();
}

// Goes to the top-level location being played, not to this form: a zoom location's script thus
// sets the count of the location it lies over. Without a current location nothing happens.
void cLocationForm::SetSearchNeeded(int count) {
    if (cLocationForm* location = cLocationForm::Current()) location->SetIspyNeeded(count);
}

void cLocationForm::AddIspyGroup(const std::string& name) {
    m_search.AddGroup(name);
}

// Picks in the played location's search, which may belong to another form than this one.
void cLocationForm::PickIspyGroups(int count) {
    if (cLocationForm* location = cLocationForm::Current()) location->m_search.PickGroups(count);
}

void cLocationForm::SwitchIspyMode(const std::string& listName, bool on) {
    SetIspyMode(listName, on, false);
}

// Stays true after the search flag has gone while an item is still flying, so a script that waits
// on it also waits for the last flight.
bool cLocationForm::IsIspySearchBusy() {
    return Game().searchStarted || (Panel() && Panel()->IsItemFlying());
}

// False without a panel, so a wait for the closing motion ends instead of hanging.
bool cLocationForm::IsIspyListClosing() {
    cSceneObject* panel = PanelObject();
    return panel && panel->GetMotionController().IsMotionPlaying("ispy_close");
}

// Reading consumes the flag: the first call after Show gives true, later ones false until the next
// Show. Hide clears it too, so a location hidden before the first read reports nothing.
bool cLocationForm::TakeOnshowPending() {
    const bool pending = m_onshowPending;
    m_onshowPending = false;
    return pending;
}
