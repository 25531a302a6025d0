/*
 * Creates the panel before the location, shows the location first and the panel second, and runs
 * frames after each until its window reports kWorking, so a derived test starts with both open.
 */
#include "game/support/courtyard_with_panel.h"

#include <gtest/gtest.h>

#include <utility>

#include "game/location/location_form.h"
#include "game/panel/game_panel.h"
#include "scene/window.h"

namespace game_testing {

CourtyardWithPanel::CourtyardWithPanel() {
    SelectPlayer();
    panel = new cGamePanel(nullptr);
    panel->SetParent(Root(), false);
    // The hint button asks the current location, as the start-up wires it.
    GamePanelHooks hooks;
    // The lambda keeps no pointer to the location, which is created only afterwards.
    hooks.giveHint = [] { cLocationForm::GiveCurrentHint(); };
    panel->SetHooks(std::move(hooks));
    location = new cLocationForm("location1", nullptr);
    location->SetParent(Root(), false);
    location->Show();
    EXPECT_TRUE(RunUntil([&] { return location->GetState() == cWindow::kWorking; }));
    cLocationForm::ShowPanel(true);
    EXPECT_TRUE(RunUntil([&] { return panel->GetState() == cWindow::kWorking; }));
}

}  // namespace game_testing
