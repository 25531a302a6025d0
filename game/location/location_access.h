// What every part of a location reaches the same way: the game panel as a location sees it,
// the panel's own object and its tooltip, and the states of the panel and the diary map that
// hold back a location's frame and input. Private to the location's files; main thread only.
#pragma once

#include "core/types.h"
#include "game/panel/location_panel.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/diary_map_form.h"

namespace location_access {

// Null without a panel: every caller then skips what it would ask of one.
inline cLocationPanel* Panel() {
    return Game().panel;
}

inline cSceneObject* PanelObject() {
    cLocationPanel* panel = Panel();
    return panel ? panel->GetPanelObject() : nullptr;
}

inline void ClearTooltip() {
    if (cLocationPanel* panel = Panel()) panel->SetTooltip(WString());
}

// The options window or the objectives panel is shown over the location.
inline bool IsPanelCovering() {
    cLocationPanel* panel = Panel();
    return panel && panel->IsCoveringLocation();
}

inline bool IsMouseOverPanel() {
    cSceneObject* panel = PanelObject();
    return panel && panel->IsVisible() && panel->HitTest();
}

// The hint charge is full at once (a cheat key, a script), and the button glows with it.
inline void FillHint() {
    if (cGameProgress* progress = cGameProgress::GetCurrent()) progress->hintCharge.Fill();
    if (cSceneObject* panel = PanelObject()) {
        panel->GetMotionController().PlayMotion("glow");
        panel->GetAnimationController().PlayAnimation("glow");
    }
}

inline bool IsMapWorking() {
    return g_diaryMap && g_diaryMap->GetState() == cWindow::kWorking;
}

}  // namespace location_access
