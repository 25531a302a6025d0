// What every part of a location reaches the same way: the game panel as a location sees it,
// the panel's own object and its tooltip. Private to the location's files; main thread only.
#pragma once

#include "core/types.h"
#include "game/location/location_panel.h"
#include "game/progress/game_state.h"

class cSceneObject;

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

}  // namespace location_access
