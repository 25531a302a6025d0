// The fan game played where the sample game opens it: the vent in the well zoom. Catching the
// key takes the script's "win" branch, which puts the vent out of use.
#include <gtest/gtest.h>

#include "game/location/location_form.h"
#include "game/minigames/fan_minigame.h"
#include "game/minigames/support/courtyard_fixture.h"
#include "scene/window.h"

namespace {

class FanFromWell : public game_testing::CourtyardFixture {};

TEST_F(FanFromWell, CatchingTheKeyPutsTheVentOutOfUse) {
    cLocationForm* location = ShowCourtyard();
    ASSERT_NE(location, nullptr);
    location->FindChild("rope_on_well")->SetVisible(true);
    auto* well = dynamic_cast<cLocationForm*>(location->FindChild("location1_well"));
    ASSERT_NE(well, nullptr);
    ClickOn(location->FindChild("old_well"));
    ASSERT_TRUE(RunUntil([&] { return well->GetState() == cWindow::kWorking; }));

    auto* fan = dynamic_cast<cFanMinigame*>(well->FindChild("fan"));
    ASSERT_NE(fan, nullptr) << "the zoom's script made the game when it was read";
    cSceneObject* vent = well->FindChild("vent");
    ASSERT_NE(vent, nullptr);
    ClickOn(vent);
    ASSERT_TRUE(RunUntil([&] { return fan->GetState() == cWindow::kWorking; }));

    // The magnet at (512, 140), the key at (512, 620): straight up in 4 px steps.
    PressAt(512, 140);
    ASSERT_TRUE(fan->IsDragging());
    for (float y = 144; y <= 620 && !fan->IsSolved(); y += 4) MoveTo(512, y);
    ReleaseAt(512, 620);
    ASSERT_TRUE(fan->IsSolved());
    ASSERT_TRUE(RunUntil([&] { return !fan->IsVisible(); }, 5.0f));
    EXPECT_EQ(fan->GetResult(), "win");
    EXPECT_TRUE(RunUntil([&] { return !vent->IsEnabled(); }, 2.0f));
}

}  // namespace
