/*
 * Opens the location form below the scene root, waits until it works, then sets its script to the
 * root of the "main" state, after which mouse events can be sent in scene coordinates.
 */
#include "game/minigames/support/courtyard_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/location/location_form.h"
#include "scene/window.h"

namespace game_testing {

cLocationForm* CourtyardFixture::ShowCourtyard() {
    auto* location = new cLocationForm("location1", nullptr);
    location->SetParent(Root(), false);
    location->Show();
    if (!RunUntil([&] { return location->GetState() == cWindow::kWorking; })) {
        ADD_FAILURE() << "the courtyard never stood open";
        return nullptr;
    }
    location->SetState("main");
    location->SetCurrentCommand(location->GetCurrentStateRoot());
    return location;
}

void CourtyardFixture::Mouse(platform::EventType type, float x, float y) {
    // Events count y downwards, so the rounded y is taken from the height: y 0 becomes
    // kScreenHeight.
    SendMouse(type, int(std::lround(x)), kScreenHeight - int(std::lround(y)));
    Frame();
}

}  // namespace game_testing
