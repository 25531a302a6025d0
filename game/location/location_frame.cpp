// The per-frame behaviour of a location: its update (window states, faders, cursor, ambient
// sounds, the script step, the end of the search, the cheat keys, deletion once closed) and
// its input (the object under the cursor, the tooltip, clicks for the script, the search's
// pick and the cheat keys that change the location).
#include <vector>

#include "core/input/input_manager.h"
#include "game/location/light_object.h"
#include "game/location/location_access.h"
#include "game/location/location_form.h"
#include "game/location/location_loader.h"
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
    cSceneObject* panel = PanelObject();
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
    m_script.Update();
    m_sounds.UpdateAmbient(dt);
    m_cheats.Update();
    m_search.UpdateEnd();
    m_zooms.ForgetHidden();
    cWindow::Update(dt);
    m_faders.Update(dt);
    const bool helpPassesClick = g_helpManager && g_helpManager->IsRedispatching();
    if (m_pressed && !GetOpenZoom() && !helpPassesClick && Panel()) Panel()->DropCarriedItem();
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
    if (GetState() != kWorking || GetOpenZoom() || m_cursorDelay >= 0.0f || Game().loading ||
        IsDialogBusy()) {
        return;
    }
    // The lens belongs to hovered objects that open a zoom, which the hint search tells.
    m_lens = false;
    cSceneObject* modal = cSceneManager::Instance()->GetModalObject();
    const bool helpShown = g_helpManager && g_helpManager->IsActive();
    const std::string& hovered = m_script.GetHovered();
    if (!hovered.empty() && !helpShown && (!modal || modal == this)) {
        std::vector<HintRecord> zooms;
        CollectHints(zooms, hovered, HintRecord::kOpenZoom);
        m_lens = !zooms.empty();
    }
    cCursorManager::Instance()->SetCursor(m_lens ? "lens" : "cursor");
}

// A press outside a zoom's background closes the zoom.
bool cLocationForm::UpdateZoomPress() {
    cSceneObject* background = GetBackground();
    if (!IsZoom() || !m_firstUpdateDone || !m_pressed || !background ||
        !background->IsEnabled()) {
        return false;
    }
    Ray ray;
    if (background->GetLocalPickRay(ray) && background->HitTestVisual(ray)) return false;
    if (IsDialogBusy() || IsPanelCovering() || IsMapWorking() || IsMouseOverPanel()) return true;
    if (GetState() == kWorking) Hide();
    return true;
}

bool cLocationForm::ProcessInput() {
    if (GetState() != kWorking) return false;
    m_pressed = false;
    if (IsDialogBusy() || IsPanelCovering() || IsMapWorking()) return false;
    m_script.SetClicked(std::string());
    if (GetOpenZoom()) return false;
    if (!IsHelpShown()) g_highlightedLight = nullptr;
    if (m_cheats.ProcessInput()) return false;
    m_script.SetHovered(std::string());
    if (g_helpManager && g_helpManager->IsRedispatching()) m_search.ForgetHandedPress();
    if (cInputManager::Instance()->IsMousePressed(kLeftButton) && !IsHandedPressUsed()) {
        m_pressed = true;
        if (IsZoom() && m_objects.IsJustClose()) {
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
           (m_search.HasPickedHandedPress() || m_script.IsClickConsumed());
}

void cLocationForm::PickClickable() {
    cSceneObject* taken = m_objects.PickClickable();
    if (!taken) {
        if (Panel()) Panel()->SetTooltip(WString());
        return;
    }
    if (Panel() && Panel()->WasClickHandled()) return;
    if (Panel()) Panel()->SetTooltip(GetObjectText(taken->GetName()));
    m_script.SetHovered(taken->GetName());
    if (m_pressed && !IsMouseOverPanel()) {
        m_script.SetClicked(taken->GetName());
        m_script.SetFlyStart(taken->GetName());
    }
}
