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
#include "game/location/location_access.h"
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

using location_access::Panel;
using location_access::PanelObject;

namespace {

constexpr int kLeftButton = 0;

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

}  // namespace

void cLocationForm::Update(float dt) {
    if (UpdateClosing(dt)) return;
    if (IsMapWorking()) return;
    if (IsTopLevel()) Game().clock += dt;
    m_search.UpdateHelp(dt);
    UpdateCursor(dt);
    if (IsPanelCovering()) return;
    if (UpdateZoomPress()) return;
    m_firstUpdateDone = true;
    m_sounds.UpdateAmbient(dt);
    UpdateScript();
    m_sounds.UpdateAmbient(dt);
    m_cheats.Update();
    m_search.UpdateEnd();
    if (m_openZoom && !m_openZoom->IsVisible()) m_openZoom = nullptr;
    cWindow::Update(dt);
    m_faders.Update(dt);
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

bool cLocationForm::ProcessInput() {
    if (GetState() != kWorking) return false;
    m_pressed = false;
    if (IsDialogBusy() || IsPanelCovering() || IsMapWorking()) return false;
    m_clicked.clear();
    if (m_openZoom) return false;
    if (!IsHelpShown()) g_highlightedLight = nullptr;
    if (m_cheats.ProcessInput()) return false;
    m_hovered.clear();
    if (g_helpManager && g_helpManager->IsRedispatching()) m_search.ForgetHandedPress();
    if (cInputManager::Instance()->IsMousePressed(kLeftButton) && !IsHandedPressUsed()) {
        m_pressed = true;
        if (IsZoom() && m_justClose) {
            if (!IsMouseOverPanel()) Hide();
            return false;
        }
    }
    if (Game().searchStarted) {
        m_search.Pick(m_pressed);
        return false;
    }
    PickClickable();
    return false;
}

// A help's closing click comes a second time for a script that went on after the first pass;
// a find or a click that a command took in the first pass is not taken again.
bool cLocationForm::IsHandedPressUsed() const {
    return g_helpManager && g_helpManager->IsHandingOnAgain() &&
           (m_search.HasPickedHandedPress() || m_clickConsumed);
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
