// The wire game played where the sample game opens it: the courtyard's shed door. Winning it
// opens the shed and starts the search.
#include <gtest/gtest.h>

#include "game/location/location_form.h"
#include "game/minigames/support/courtyard_fixture.h"
#include "game/minigames/wire_minigame.h"
#include "scene/window.h"

namespace {

using WireFromCourtyard = game_testing::CourtyardFixture;

TEST_F(WireFromCourtyard, CuttingTheWireOpensTheShed) {
    cLocationForm* location = ShowCourtyard();
    ASSERT_NE(location, nullptr);

    auto* wire = dynamic_cast<cWireMinigame*>(location->FindChild("wire"));
    ASSERT_NE(wire, nullptr) << "the script made the game when it was read";
    cSceneObject* door = location->FindChild("shed_door");
    ASSERT_NE(door, nullptr);
    ClickOn(door);
    ASSERT_TRUE(
        RunUntil([&] { return wire->GetState() == cWindow::kWorking && !wire->IsAnimating(); }));
    for (int cut = 1; cut <= 3; ++cut) {
        ClickAt(512, 500);
        EXPECT_EQ(wire->GetCuts(), cut);
        ASSERT_TRUE(RunUntil([&] { return !wire->IsAnimating() && wire->GetCuts() == cut; }));
        Frame();
    }
    ASSERT_TRUE(RunUntil([&] { return !wire->IsVisible(); }, 5.0f));
    EXPECT_EQ(wire->GetResult(), "win");
    EXPECT_TRUE(RunUntil([&] { return location->GetStateName() == "search"; }, 5.0f));
}

}  // namespace
