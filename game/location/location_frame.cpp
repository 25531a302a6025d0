// The frame of a location: its window states, the game clock, the faders, the ambient sounds,
// the script step, the end of the search, the cheat keys, the change of location and the
// deletion once closed; the input goes to the location's input.
#include "game/location/location_access.h"
#include "game/location/location_form.h"
#include "game/location/location_loader.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_state.h"
#include "scene/scene_manager.h"
#include "sound/sound_player.h"

using location_access::IsMapWorking;
using location_access::IsPanelCovering;
using location_access::Panel;

void cLocationForm::Update(float dt) {
    if (UpdateClosing(dt)) return;
    if (IsMapWorking()) return;
    if (IsTopLevel()) Game().clock += dt;
    m_search.UpdateHelp(dt);
    m_input.UpdateCursor(dt);
    if (IsPanelCovering()) return;
    if (m_input.UpdateZoomPress(m_firstUpdateDone)) return;
    m_firstUpdateDone = true;
    m_sounds.UpdateAmbient(dt);
    m_script.Update();
    // Deliberately the second ambient update of the frame: the countdown runs at twice the
    // game's pace, and the intervals the scripts give their ambient sounds (sound_effects) are
    // counted at that pace, so a pause lasts about half the interval named. Dropping either
    // update would double every location's pauses between ambient sounds.
    m_sounds.UpdateAmbient(dt);
    m_cheats.Update();
    m_search.UpdateEnd();
    m_zooms.ForgetHidden();
    cWindow::Update(dt);
    m_faders.Update(dt);
    const bool helpPassesClick = g_helpManager && g_helpManager->IsRedispatching();
    if (m_input.IsPressed() && !GetOpenZoom() && !helpPassesClick && Panel()) {
        Panel()->DropCarriedItem();
    }
    // The next location's constructor does not empty the name before it is activated, so the
    // loading flag keeps this from starting a second change meanwhile.
    if (IsCurrent() && !Game().nextLocationName.empty() && !Game().loading) ChangeLocation(*this);
    if (IsCurrent() && m_closed) {
        cSoundPlayer::Instance()->StopAll();
        cSceneManager::Instance()->DeleteLater(this);
        cSoundPlayer::Instance()->StopAll();
    }
    m_input.ForgetPress();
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

bool cLocationForm::ProcessInput() {
    return m_input.Process();
}
