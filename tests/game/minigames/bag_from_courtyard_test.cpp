// The bag's lock played where the sample game opens it: the courtyard's travel bag. Opening
// it takes the bag out of play.
#include <gtest/gtest.h>

#include "game/location/location_form.h"
#include "game/minigames/bag_minigame.h"
#include "game/minigames/support/courtyard_fixture.h"
#include "scene/window.h"

namespace {

using BagFromCourtyard = game_testing::CourtyardFixture;

TEST_F(BagFromCourtyard, TheCombinationOpensTheBagAndTakesItOutOfPlay) {
    cLocationForm* location = ShowCourtyard();
    ASSERT_NE(location, nullptr);

    auto* bag = dynamic_cast<cBagMinigame*>(location->FindChild("bag"));
    ASSERT_NE(bag, nullptr) << "the script made the game when it was read";
    cSceneObject* curio = location->FindChild("curio_bag");
    ASSERT_NE(curio, nullptr);
    ClickOn(curio);
    ASSERT_TRUE(
        RunUntil([&] { return bag->GetState() == cWindow::kWorking && !bag->IsAnimating(); }));
    // The wheels stand in a row across the bag, 100 px apart, where the flap meets the front.
    const int clicks[] = {3, 1, 4, 1, 5, 2};
    for (int wheel = 0; wheel < 6; ++wheel) {
        for (int i = 0; i < clicks[wheel]; ++i) ClickAt(262 + 100 * wheel, 384);
    }
    EXPECT_TRUE(bag->IsMatched());
    ASSERT_TRUE(RunUntil([&] { return !bag->IsVisible(); }, 8.0f));
    EXPECT_EQ(bag->GetResult(), "win");
    EXPECT_TRUE(RunUntil([&] { return !curio->IsEnabled(); }, 5.0f))
        << "the script's win branch ran";
}

}  // namespace
