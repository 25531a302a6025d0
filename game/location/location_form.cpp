#include "game/location/location_form.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/resources/resource_handle.h"
#include "game/location/location_access.h"
#include "game/location/random_range.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/dialog_manager.h"
#include "graphics/math/matrix.h"
#include "scene/scene_resource.h"
#include "scene/widgets/particle_object.h"
#include "sound/sound_player.h"

using location_access::Panel;

namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The dialogue redirects of a game without a player.
const std::map<std::string, std::string> kNoRedirects;

// The window that pages the current location in and out: the window two levels up
// ("effect" holding "rt/target"), when the location sits there.
cWindow* PageWindow(cSceneObject* location) {
    cSceneObject* target = location->GetParent();
    cSceneObject* page = target ? target->GetParent() : nullptr;
    page = page ? page->GetParent() : nullptr;
    return dynamic_cast<cWindow*>(page);
}

// The scene's effects (a fountain's spray) come in front of everything by their own layer; in
// the location's layer they lie, as its other objects do, under every window opened over it.
// Every other object keeps the layer its description gave it.
void GiveLayerToEffects(cSceneObject& object, int layer) {
    for (cSceneObject* child : object.GetChildren().GetList()) {
        if (dynamic_cast<cParticleObject*>(child)) {
            child->SetLayer(layer);
        } else {
            GiveLayerToEffects(*child, layer);
        }
    }
}

}  // namespace

cLocationForm::cLocationForm(const std::string& name, cLocationForm* parent, Unactivated)
    : cWindow(name, parent, false),
      m_script(*this, *this, m_faders.GetAll()),
      m_objects(*this),
      m_search(*this, m_objects),
      m_hints(*this, m_script, m_search),
      m_cheats(*this, m_search, cGameFlow::Instance()),
      m_input(*this, m_script, m_objects, m_search, m_cheats, m_hints),
      m_windows(*this, cGameFlow::Instance()),
      m_zooms(*this),
      m_inventory(*this, m_script),
      m_ownerLocation(parent) {
    Build();
}

cLocationForm::cLocationForm(const std::string& name, cLocationForm* parent)
    : cLocationForm(name, parent, Unactivated{}) {
    if (IsTopLevel()) Activate();
}

cLocationForm::cLocationForm(const std::string& name, Detached)
    : cLocationForm(name, nullptr, Unactivated{}) {}

void cLocationForm::Build() {
    const ResourceHandle<cSceneResource> scene(GetName());
    if (scene && scene->GetRoot()) {
        ApplyDescription(*scene->GetRoot());
        GiveLayerToEffects(*this, GetLayer());
        m_objects.Sort(m_search);
        m_script.Read();
    } else {
        LOG_WARNING("Location '%s' has no scene", GetName().c_str());
    }
    ConnectEvent("border/close", "on_click", MakeDelegate(this, &cLocationForm::OnCloseClicked));
}

cLocationForm::~cLocationForm() {
    cSoundPlayer::Instance()->StopAll();
    EndFlights();
    if (g_helpManager) g_helpManager->ForgetTargetIn(*this);
    if (IsCurrent()) {
        // The panel would go on moving objects that are about to be deleted; the progress
        // keeps their names, so a restored location attaches them again.
        if (Panel()) Panel()->DetachFromCursor(nullptr);
        Save();
        // The search ran here: its flag would send the clicks of whatever comes next to a
        // search that no location runs.
        Game().searchStarted = false;
        Game().currentLocation = nullptr;
    }
    if (Game().pendingLeaveLocation == this) Game().pendingLeaveLocation = nullptr;
}

void cLocationForm::Activate() {
    GameState& game = Game();
    // The row (and the item list) of the location left behind go first: what the restore
    // below puts back, the saved inventory and a resumed search's list, stays.
    if (Panel()) {
        Panel()->ClearInventory();
        Panel()->DetachFromCursor(nullptr);
    }
    game.currentLocation = this;
    game.quickSwitch = false;
    // The flag of a search left behind, in this game or another player's, would send every
    // click to a search this location has not started; a restored search starts again.
    game.searchStarted = false;
    cGameProgress* progress = cGameProgress::GetCurrent();
    // The dialogues go as this player's game has changed them, not as the last game did.
    if (g_dialogManager) {
        g_dialogManager->SetRedirects(progress ? progress->dialogRedirects : kNoRedirects);
    }
    if (!Restore()) {
        Reset();
    } else if (progress) {
        m_inventory.GiveBack();
        if (progress->ispyMode || game.ispyMode) {
            // The list page the script asked for may still wait for the panel's first frame,
            // which a game started on a saved search has not had yet; without the page the
            // search would count nothing and show every picture as found.
            if (Panel()) Panel()->TakeOverListPages();
            game.ispyMode = !progress->ispyMode;
            SetIspyMode(progress->ispyListName, progress->ispyMode, false);
        }
        for (const std::string& item : progress->remainingItems) {
            if (!item.empty()) AddIspyGroup(item);
        }
        Update(0.0f);
        m_search.RestoreCounts(*progress);
    }
    if (progress) progress->savedLocation = GetName();
    game.nextLocationName.clear();
    m_closed = false;
}

void cLocationForm::OnCloseClicked(cSceneObject*) {
    if (!GetOpenZoom()) Hide();
}

bool cLocationForm::IsCurrent() const {
    return Game().currentLocation == this;
}

bool cLocationForm::IsPlayedLocationWorking() const {
    const cLocationForm* current = Current();
    return current && current->GetState() == kWorking;
}

cLocationContext* cLocationForm::MakeZoom(const std::string& name) {
    auto* zoom = new cLocationForm(name, this);
    zoom->SetParent(this, false);
    return zoom;
}

cLocationForm* cLocationForm::Current() {
    // Activate is the one writer of the current location, and it writes a location form.
    return static_cast<cLocationForm*>(Game().currentLocation);
}

void cLocationForm::CollectZoomHints(cSceneObject* zoom, std::vector<HintRecord>& records) {
    if (auto* location = dynamic_cast<cLocationForm*>(zoom)) location->GetHints(records);
}

void cLocationForm::StartFade(cSceneObject* object, int direction) {
    GetWaitSet().AddFader(m_faders.Start(object, direction));
}

cCharacterSet* cLocationForm::GetCharacterSet(const std::string& name, cCharacter* character) {
    cCharacterSet*& set = m_characterSets[name];
    if (!set) set = new cCharacterSet(name, this);
    if (character) set->AddCharacter(character);
    return set;
}

void cLocationForm::SayWrongRemark(const std::string& object, const std::string& item) {
    if (!g_dialogManager || g_dialogManager->IsBusy()) return;
    const std::string own = "remark_" + item + "_" + object;
    if (g_dialogManager->HasDialog(GetLocationName(), own)) {
        g_dialogManager->StartDialog(GetLocationName(), own);
        return;
    }
    g_dialogManager->StartDialog("special", "wrong" + std::to_string(RandomRange(1, 16)));
}

void cLocationForm::EndFlights() {
    if (Panel()) Panel()->EndFlightsFrom(*this);
}

void cLocationForm::Reset() {
    GetWaitSet().Clear();
    EndFlights();
    if (IsCurrent()) ResetCurrentGame();
    if (cGameProgress* progress = cGameProgress::GetCurrent()) progress->panelShown = false;
    if (Panel() && Panel()->GetPanelObject()) Panel()->GetPanelObject()->SetVisible(false);
    m_zooms.HideOpenAtOnce();
    m_objects.ResetClickable();
    m_search.ResetCatalogue();
    m_script.Reset();
    ForgetDialogueChanges();
    for (cLocationContext* zoom : m_zooms.GetAll()) Form(zoom).Reset();
}

void cLocationForm::Restart() {
    Reset();
    Show();
}

// A location that starts anew tells its story from the start: the changes its script made to
// its own dialogues go, from this player's game and from the dialogues being played. Those of
// the other locations stay with them.
void cLocationForm::ForgetDialogueChanges() {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress || !g_dialogManager) return;
    std::erase_if(progress->dialogRedirects, [this](const auto& redirect) {
        return g_dialogManager->HasDialog(GetName(), redirect.first);
    });
    g_dialogManager->SetRedirects(progress->dialogRedirects);
}

void cLocationForm::ResetCurrentGame() {
    if (cGameProgress* progress = cGameProgress::GetCurrent()) {
        progress->loopingSounds.clear();
        progress->cursorObjects.clear();
        progress->hintCharge.Fill();
        progress->taskStates.clear();
        progress->taskTexts.clear();
        progress->currentMusic.clear();
        progress->inventory.clear();
    }
    if (Panel()) {
        Panel()->ClearItemList();
        Panel()->ClearInventory();
    }
    m_search.ClearList();
    Game().searchStarted = false;
    SetIspyMode(std::string(), false, false);
}

// Nothing saved is applied to the objects until all of it is known to fit, zoom locations
// included: the reset that follows a failure puts back the clickable and hidden objects only,
// so decor restored halfway would keep its saved look.
bool cLocationForm::Restore() {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress || !RestoreScript(*progress) || !HasObjectRecords(*progress)) return false;
    ApplyObjectRecords(*progress);
    return true;
}

bool cLocationForm::RestoreScript(cGameProgress& progress) {
    if (!m_script.Restore(progress)) return false;
    for (cLocationContext* zoom : m_zooms.GetAll()) {
        if (!Form(zoom).RestoreScript(progress)) return false;
    }
    return true;
}

bool cLocationForm::HasObjectRecords(const cGameProgress& progress) const {
    if (!m_objects.HasRecords(progress)) return false;
    for (cLocationContext* zoom : m_zooms.GetAll()) {
        if (!Form(zoom).HasObjectRecords(progress)) return false;
    }
    return true;
}

void cLocationForm::ApplyObjectRecords(cGameProgress& progress) {
    m_objects.ApplyRecords(progress);
    for (cLocationContext* zoom : m_zooms.GetAll()) Form(zoom).ApplyObjectRecords(progress);
}

void cLocationForm::Save() {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return;
    m_script.Save(*progress);
    if (IsCurrent()) {
        progress->searchStarted = Game().searchStarted;
        progress->ispyMode = Game().ispyMode;
        m_search.Save(*progress);
    }
    m_objects.Capture(progress->locations[GetName()].root);
    for (cLocationContext* zoom : m_zooms.GetAll()) Form(zoom).Save();
    progress->Save();
}

void cLocationForm::SetNextLocation(const std::string& name) {
    Game().nextLocationName = name;
}

void cLocationForm::RequestLocationChange(const std::string& name) {
    Game().quickSwitch = true;
    SetNextLocation(name);
}

std::string cLocationForm::GetCursorItemName() const {
    return Panel() ? Panel()->GetCursorItemName() : std::string();
}

bool cLocationForm::HasItem(const std::string& name, int count) {
    return Panel() && Panel()->HasItem(name, count);
}

double cLocationForm::GetTime() const {
    return Game().clock;
}

void cLocationForm::CollectDrawables(cDrawList& list, const cCamera*& camera) {
    if (cSceneObject* minigame = m_windows.GetDrawnMinigame()) {
        minigame->CollectDrawables(list, camera);
        return;
    }
    cSceneObject::CollectDrawables(list, camera);
}

void cLocationForm::Show() {
    m_input.OnShow();
    m_windows.StopDrawingMinigame();
    m_sounds.SetAmbientOn(true);
    m_script.SetClicked(std::string());
    m_onshowPending = true;
    cWindow::Show();
    m_sounds.RestartAmbientCountdown();
    m_input.ForgetPress();
    m_firstUpdateDone = false;
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (IsCurrent() || IsTopLevel()) {
        if (Panel()) Panel()->SetHintEnabled(true);
        cSoundPlayer::Instance()->StopAll();
        if (cWindow* page = PageWindow(this)) {
            page->GetTransform().SetLocal(kIdentityMatrix);
            page->Show();
        }
        cSceneObject* panel = Panel() ? Panel()->GetPanelObject() : nullptr;
        if (progress && panel) {
            if (progress->panelShown && !panel->IsVisible()) {
                ShowPanel(true);
            } else if (!progress->panelShown && panel->IsVisible()) {
                ShowPanel(false);
            }
        }
        ShowManagers();
    }
    m_sounds.ResumeFromProgress();
    m_script.StepOnce();
}

void cLocationForm::Hide() {
    m_onshowPending = false;
    if (IsCurrent()) {
        Game().pendingLeaveLocation = this;
        if (Game().quickSwitch) {
            SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
            cWindow::Hide();
            HideManagers();
        } else {
            if (cWindow* page = PageWindow(this)) page->Hide();
            StoreState(kDisappear);
        }
    } else {
        cWindow::Hide();
    }
    m_faders.FinishAll();
    if (IsCurrent()) Save();
}

void cLocationForm::SetState(int state) {
    if (state == GetState()) return;
    cWindow::SetState(state);
    const bool top = IsTopLevel();
    switch (state) {
        case kAppear:
            m_zoomFadeTimer = top ? 0.0f : 0.15f;
            SetColor(Color{top ? 1.0f : 0.0f, 1.0f, 1.0f, 1.0f});
            break;
        case kWorking:
            GetMotionController().PlayMotion("main");
            GetAnimationController().PlayAnimation("main");
            break;
        case kDisappear:
            m_zoomFadeTimer = top ? 0.0f : 0.15f;
            SetColor(kWhite);
            break;
        default:
            break;
    }
}

bool cLocationForm::IsAppearDone(float dt) {
    if (IsTopLevel()) return cWindow::IsAppearDone(dt);
    m_zoomFadeTimer -= dt;
    const float alpha = 1.0f - std::clamp(m_zoomFadeTimer / 0.15f, 0.0f, 1.0f);
    SetColor(Color{alpha, 1.0f, 1.0f, 1.0f});
    return m_zoomFadeTimer < 0.0f && cWindow::IsAppearDone(dt);
}

bool cLocationForm::IsDisappearDone(float dt) {
    if (IsTopLevel()) {
        cWindow* page = PageWindow(this);
        if (page && page->GetAnimationController().IsAnimationPlaying("disappear")) return false;
        HideManagers();
        return true;
    }
    m_zoomFadeTimer -= dt;
    SetColor(Color{std::clamp(m_zoomFadeTimer / 0.15f, 0.0f, 1.0f), 1.0f, 1.0f, 1.0f});
    return m_zoomFadeTimer < 0.0f && cWindow::IsDisappearDone(dt);
}

void cLocationForm::OnClosed() {
    // Every top-level location that has closed is deleted, also one whose successor has
    // already become the current location.
    if (IsTopLevel()) m_closed = true;
}
