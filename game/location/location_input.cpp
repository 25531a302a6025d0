#include "game/location/location_input.h"

#include <string>
#include <vector>

#include "core/input/input_manager.h"
#include "core/text/text_manager.h"
#include "game/location/light_object.h"
#include "game/location/location_access.h"
#include "game/location/location_cheats.h"
#include "game/location/location_context.h"
#include "game/location/location_hints.h"
#include "game/location/location_objects.h"
#include "game/location/location_script.h"
#include "game/location/location_search.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_state.h"
#include "game/scenario/hint_record.h"
#include "scene/cursor_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_player.h"

using location_access::IsMapWorking;
using location_access::IsMouseOverPanel;
using location_access::IsPanelCovering;
using location_access::Panel;

namespace {

constexpr int kLeftButton = 0;
constexpr float kCursorDelay = 0.5f;
const char kAfterSearch[] = "help\\after_search";

}  // namespace

void cLocationInput::OnShow() {
    m_cursorDelay = kCursorDelay;
    m_lens = false;
}

void cLocationInput::UpdateCursor(float dt) {
    m_cursorDelay -= dt;
    if (!m_location.IsWorking() || m_location.GetOpenZoom() || m_cursorDelay >= 0.0f ||
        Game().loading || m_location.IsDialogBusy()) {
        return;
    }
    // The lens belongs to hovered objects that open a zoom, which the hint search tells.
    m_lens = false;
    cSceneObject* modal = cSceneManager::Instance()->GetModalObject();
    const bool helpShown = g_helpManager && g_helpManager->IsActive();
    const std::string& hovered = m_script.GetHovered();
    if (!hovered.empty() && !helpShown && (!modal || modal == &m_location.GetLocationObject())) {
        std::vector<HintRecord> zooms;
        m_hints.Collect(zooms, hovered, HintRecord::kOpenZoom);
        m_lens = !zooms.empty();
    }
    cCursorManager::Instance()->SetCursor(m_lens ? "lens" : "cursor");
}

bool cLocationInput::UpdateZoomPress(bool firstUpdateDone) {
    cSceneObject* background = m_objects.GetBackground();
    if (!m_location.IsZoom() || !firstUpdateDone || !m_pressed || !background ||
        !background->IsEnabled()) {
        return false;
    }
    Ray ray;
    if (background->GetLocalPickRay(ray) && background->HitTestVisual(ray)) return false;
    if (m_location.IsDialogBusy() || IsPanelCovering() || IsMapWorking() || IsMouseOverPanel()) {
        return true;
    }
    if (m_location.IsWorking()) m_location.Hide();
    return true;
}

bool cLocationInput::Process() {
    if (!m_location.IsWorking()) return false;
    m_pressed = false;
    if (m_location.IsDialogBusy() || IsPanelCovering() || IsMapWorking()) return false;
    m_script.SetClicked(std::string());
    if (m_location.GetOpenZoom()) return false;
    if (!m_location.IsHelpShown()) g_highlightedLight = nullptr;
    if (m_cheats.ProcessInput()) return false;
    m_script.SetHovered(std::string());
    if (g_helpManager && g_helpManager->IsRedispatching()) m_search.ForgetHandedPress();
    if (cInputManager::Instance()->IsMousePressed(kLeftButton) && !IsHandedPressUsed()) {
        m_pressed = true;
        if (m_location.IsZoom() && m_objects.IsJustClose()) {
            if (!IsMouseOverPanel()) m_location.Hide();
            return false;
        }
    }
    if (Game().searchStarted) {
        if (!m_search.Pick(m_pressed)) AnswerBesideSearch();
        return false;
    }
    PickClickable();
    return false;
}

// A help's closing click comes a second time for a script that went on after the first pass;
// a find or a click that a command took in the first pass is not taken again.
bool cLocationInput::IsHandedPressUsed() const {
    return g_helpManager && g_helpManager->IsHandingOnAgain() &&
           (m_search.HasPickedHandedPress() || m_script.IsClickConsumed());
}

// During a search the location's other objects neither open nor take a click: each still
// shows its name, which says that it waits for the search, and a click on it is refused
// aloud. A line would stop the search at every stray click.
void cLocationInput::AnswerBesideSearch() {
    cSceneObject* other = IsMouseOverPanel() ? nullptr : m_objects.PickClickable();
    if (!other) return;
    if (Panel()) {
        Panel()->SetTooltip(m_objects.GetText(other->GetName()) + u" " +
                            cTextManager::Instance()->GetText(kAfterSearch));
    }
    if (!m_pressed) return;
    if (!m_refusal) m_refusal.Load("nope");
    if (m_refusal) cSoundPlayer::Instance()->Play(m_refusal, false);
}

void cLocationInput::PickClickable() {
    // The panel lies in front of every object: where it takes the click, no object's name
    // shows either, so a name under the cursor always means a click there acts on it.
    cSceneObject* taken = IsMouseOverPanel() ? nullptr : m_objects.PickClickable();
    if (!taken) {
        location_access::ClearTooltip();
        return;
    }
    if (Panel() && Panel()->WasClickHandled()) return;
    if (Panel()) Panel()->SetTooltip(m_objects.GetText(taken->GetName()));
    m_script.SetHovered(taken->GetName());
    if (m_pressed) {
        m_script.SetClicked(taken->GetName());
        m_script.SetFlyStart(taken->GetName());
    }
}
