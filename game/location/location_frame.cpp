// The per-frame behaviour of a location: its update (window states, faders, cursor, ambient
// sounds, the script step, the end of the search, the cheat keys, deletion once closed) and
// its input (the object under the cursor, the tooltip, clicks for the script, the search's
// pick and the cheat keys that change the location).
#include <cstdlib>
#include <vector>

#include "core/input/input_manager.h"
#include "core/profiles/profile_manager.h"
#include "core/random.h"
#include "game/location/light_object.h"
#include "game/location/location_form.h"
#include "game/location/location_loader.h"
#include "game/location/location_panel.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/scenario/hint_record.h"
#include "game/scenario/scenario_command.h"
#include "game/windows/dialog_manager.h"
#include "game/windows/diary_map_form.h"
#include "scene/cursor_manager.h"
#include "scene/object_visual.h"
#include "scene/scene_manager.h"
#include "sound/sound_player.h"

namespace {

constexpr int kLeftButton = 0;
// Location names of the form "location<N>" reach location 1 to 14 with F5 and F6.
constexpr size_t kLocationPrefixLength = 8;
constexpr int kLastLocationNumber = 14;

cLocationPanel* Panel() {
    return Game().panel;
}

float Random01() {
    return float(Rand()) / float(kRandMax);
}

bool IsMapWorking() {
    return g_diaryMap && g_diaryMap->GetState() == cWindow::kWorking;
}

bool IsPanelCovering() {
    return Panel() && Panel()->IsCoveringLocation();
}

bool IsMouseOverPanel() {
    cSceneObject* panel = Panel() ? Panel()->GetPanelObject() : nullptr;
    return panel && panel->IsVisible() && panel->HitTest();
}

// The number after "location" in the name; 0 without one, also for a shorter name.
int LocationNumber(const std::string& name) {
    if (name.size() < kLocationPrefixLength) return 0;
    return std::atoi(name.c_str() + kLocationPrefixLength);
}

}  // namespace

bool cLocationForm::IsCheatKeyPressed(int code) {
    return cProfileManager::Instance()->GetCheatMode() &&
           cInputManager::Instance()->IsKeyPressed(code);
}

void cLocationForm::Update(float dt) {
    if (UpdateClosing(dt)) return;
    if (IsMapWorking()) return;
    if (IsTopLevel()) Game().clock += dt;
    UpdateIspyHelp(dt);
    UpdateCursor(dt);
    if (IsPanelCovering()) return;
    if (UpdateZoomPress()) return;
    m_firstUpdateDone = true;
    UpdateAmbient(dt);
    UpdateScript();
    UpdateAmbient(dt);
    UpdateCheatKeys();
    UpdateIspyEnd();
    if (m_openZoom && !m_openZoom->IsVisible()) m_openZoom = nullptr;
    cWindow::Update(dt);
    UpdateFaders(dt);
    const bool helpPassesClick = g_helpManager && g_helpManager->IsRedispatching();
    if (m_pressed && !m_openZoom && !helpPassesClick && Panel()) Panel()->DropCarriedItem();
    // The next location's constructor does not empty the name before it is activated, so the
    // loading flag keeps this from starting a second change meanwhile.
    if (IsCurrent() && !Game().nextLocationName.empty() && !Game().loading) ChangeLocation(*this);
    if (IsCurrent() && m_closed) {
        cSoundPlayer::Instance()->StopAll();
        cSceneManager::Instance()->DeleteLater(this);
        cSoundPlayer::Instance()->StopAll();
    }
    m_pressed = false;
}

// A closing location only runs its window states; once closed, a top-level one is deleted,
// whether or not a successor has become the current location meanwhile.
bool cLocationForm::UpdateClosing(float dt) {
    if (GetState() != kDisappear && GetState() != kClosed) return false;
    cWindow::Update(dt);
    if (m_closed && IsTopLevel()) {
        cSoundPlayer::Instance()->StopAll();
        cSceneManager::Instance()->DeleteLater(this);
        cSoundPlayer::Instance()->StopAll();
        if (Game().pendingLeaveLocation == this) Game().pendingLeaveLocation = nullptr;
    }
    return true;
}

void cLocationForm::UpdateCursor(float dt) {
    m_cursorDelay -= dt;
    if (GetState() != kWorking || m_openZoom || m_cursorDelay >= 0.0f || Game().loading ||
        IsDialogBusy()) {
        return;
    }
    // The lens belongs to hovered objects that open a zoom, which the hint search tells.
    m_lens = false;
    cSceneObject* modal = cSceneManager::Instance()->GetModalObject();
    const bool helpShown = g_helpManager && g_helpManager->IsActive();
    if (!m_hovered.empty() && !helpShown && (!modal || modal == this)) {
        std::vector<HintRecord> zooms;
        CollectHints(zooms, m_hovered, HintRecord::kOpenZoom);
        m_lens = !zooms.empty();
    }
    cCursorManager::Instance()->SetCursor(m_lens ? "lens" : "cursor");
}

// A press outside a zoom's background closes the zoom.
bool cLocationForm::UpdateZoomPress() {
    if (!IsZoom() || !m_firstUpdateDone || !m_pressed || !m_background ||
        !m_background->IsEnabled()) {
        return false;
    }
    Ray ray;
    if (m_background->GetLocalPickRay(ray) && m_background->HitTestVisual(ray)) return false;
    if (IsDialogBusy() || IsPanelCovering() || IsMapWorking() || IsMouseOverPanel()) return true;
    if (GetState() == kWorking) Hide();
    return true;
}

void cLocationForm::UpdateAmbient(float dt) {
    if (!m_ambientOn) return;
    m_ambientCountdown -= dt;
    // Without a positive interval no countdown could ever wait: such a location is silent.
    if (m_ambientCountdown >= 0.0f || m_ambientSounds.empty() || m_ambientInterval <= 0.0f) {
        return;
    }
    m_ambientCountdown = (0.8f + 0.4f * Random01()) * m_ambientInterval;
    const float threshold = Random01() * m_ambientWeightSum / float(m_ambientSounds.size());
    std::vector<const AmbientSound*> candidates;
    for (const AmbientSound& sound : m_ambientSounds) {
        if (sound.weight > threshold) candidates.push_back(&sound);
    }
    const AmbientSound* chosen = candidates.empty()
                                     ? &m_ambientSounds[size_t(Rand()) % m_ambientSounds.size()]
                                     : candidates[size_t(Rand()) % candidates.size()];
    cSoundPlayer::Instance()->Play(chosen->sound, false);
}

void cLocationForm::UpdateScript() {
    const cLocationForm* current = Game().currentLocation;
    if (current && current->GetState() == kWorking && !IsHelpShown() && !m_openZoom && m_command &&
        !Game().searchStarted) {
        m_clickConsumed = false;
        m_command = m_command->Step();
        if (g_diaryMap) g_diaryMap->SetNextMode(true);
        if (!m_clickConsumed && !m_clicked.empty() && !GetCursorItemName().empty()) {
            SayWrongRemark();
        }
    }
    m_clicked.clear();
}

void cLocationForm::UpdateCheatKeys() {
    if (IsCheatKeyPressed(kKeyF4)) {
        if (cGameProgress* progress = cGameProgress::GetCurrent()) progress->hintCharge = 1.0f;
        if (cSceneObject* panel = Panel() ? Panel()->GetPanelObject() : nullptr) {
            panel->GetAnimationController().PlayAnimation("glow");
            panel->GetMotionController().PlayMotion("glow");
        }
    }
    if (IsCheatKeyPressed(kKeyF3)) EndIspySearch();
}

void cLocationForm::UpdateFaders(float dt) {
    // Stepping a fader touches only its object, so the list stays as it is while it is walked.
    for (size_t i = 0; i < m_faders.size();) {
        if (m_faders[i].Step(dt)) {
            m_faders[i].Finish();
            m_faders.erase(m_faders.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

void cLocationForm::FinishFaders() {
    for (FadeRecord& fader : m_faders) fader.Finish();
    m_faders.clear();
}

bool cLocationForm::ProcessInput() {
    if (GetState() != kWorking) return false;
    m_pressed = false;
    if (IsDialogBusy() || IsPanelCovering() || IsMapWorking()) return false;
    m_clicked.clear();
    if (m_openZoom) return false;
    if (!IsHelpShown()) g_highlightedLight = nullptr;
    if (ProcessCheatKeys()) return false;
    m_hovered.clear();
    if (g_helpManager && g_helpManager->IsRedispatching()) m_pickedHandedPress = false;
    if (cInputManager::Instance()->IsMousePressed(kLeftButton) && !IsHandedPressUsed()) {
        m_pressed = true;
        if (IsZoom() && m_justClose) {
            if (!IsMouseOverPanel()) Hide();
            return false;
        }
    }
    if (Game().searchStarted) {
        PickIspyObject();
        return false;
    }
    PickClickable();
    return false;
}

// A help's closing click comes a second time for a script that went on after the first pass;
// a find or a click that a command took in the first pass is not taken again.
bool cLocationForm::IsHandedPressUsed() const {
    return g_helpManager && g_helpManager->IsHandingOnAgain() &&
           (m_pickedHandedPress || m_clickConsumed);
}

bool cLocationForm::ProcessCheatKeys() {
    if (IsCheatKeyPressed(kKeyF2)) {
        SetIspyMode(std::string(), false, false);
        if (Panel()) Panel()->ClearList();
        m_searchList.clear();
        Game().searchStarted = false;
        if (Game().currentLocation) Game().currentLocation->Reset();
    }
    if (!IsCurrent()) return false;
    const int number = LocationNumber(GetName());
    std::string next;
    if (IsCheatKeyPressed(kKeyF5) && number >= 2) next = "location" + std::to_string(number - 1);
    if (IsCheatKeyPressed(kKeyF6) && number < kLastLocationNumber) {
        next = "location" + std::to_string(number + 1);
    }
    if (next.empty()) return false;
    EndFlights();
    if (g_diaryMap) g_diaryMap->Show();
    Game().quickSwitch = true;
    SetNextLocation(next);
    return true;
}

void cLocationForm::PickClickable() {
    cSceneObject* taken = nullptr;
    float takenZ = 0.0f;
    for (cSceneObject* object : m_clickable) {
        if (!object->IsEnabled() || !object->IsVisible()) continue;
        const float z = object->GetTransform().GetWorld().m[3][2];
        if (taken && z >= takenZ) continue;
        Ray ray;
        if (object->GetLocalPickRay(ray) && object->HitTestVisual(ray)) {
            taken = object;
            takenZ = z;
        }
    }
    if (!taken) {
        if (Panel()) Panel()->SetTooltip(WString());
        return;
    }
    if (Panel() && Panel()->WasClickHandled()) return;
    if (Panel()) Panel()->SetTooltip(GetObjectText(taken->GetName()));
    m_hovered = taken->GetName();
    if (m_pressed && !IsMouseOverPanel()) {
        m_clicked = taken->GetName();
        m_flyStart = taken->GetName();
    }
}
