// The picture game played where the sample game opens it: the courtyard's mosaic. Completing
// it fills the hint and takes the mosaic out of play.
#include <gtest/gtest.h>

#include "game/location/location_form.h"
#include "game/minigames/picture_minigame.h"
#include "game/minigames/support/courtyard_fixture.h"
#include "scene/window.h"

namespace {

using PictureFromCourtyard = game_testing::CourtyardFixture;

// Follows the whole chain: a click on the mosaic opens the picture, three swaps solve it, it
// closes as a win, and the location then disables the mosaic.
TEST_F(PictureFromCourtyard, CompletingThePictureTakesTheMosaicOutOfPlay) {
    cLocationForm* location = ShowCourtyard();
    ASSERT_NE(location, nullptr);

    auto* picture = dynamic_cast<cPictureMinigame*>(location->FindChild("picture"));
    ASSERT_NE(picture, nullptr) << "the script made the game when it was read";
    cSceneObject* mosaic = location->FindChild("curio_mosaic");
    ASSERT_NE(mosaic, nullptr);
    ClickOn(mosaic);
    ASSERT_TRUE(RunUntil([&] { return picture->GetState() == cWindow::kWorking; }));
    // Outlasts the input lock after opening, so the first tile click is not ignored.
    RunFor(0.5f);
    // One swap for each ring is enough, because the scene starts with just these pairs exchanged.
    const char* swaps[][2] = {
        {"ring_1_1", "ring_1_2"}, {"ring_2_3", "ring_2_4"}, {"ring_3_1", "ring_3_4"}};
    for (const auto& swap : swaps) {
        ClickOn(picture->FindChild(swap[0]));
        ClickOn(picture->FindChild(swap[1]));
        ASSERT_TRUE(picture->IsSwapping()) << swap[0];
        // The flight has to end before the next pair is clicked.
        ASSERT_TRUE(RunUntil([&] { return !picture->IsSwapping(); }, 2.0f));
    }
    EXPECT_TRUE(picture->IsSolved());
    ASSERT_TRUE(RunUntil([&] { return !picture->IsVisible(); }, 5.0f));
    EXPECT_EQ(picture->GetResult(), "win");
    // Waited for separately, since the mosaic may be disabled some frames after the picture has
    // gone.
    EXPECT_TRUE(RunUntil([&] { return !mosaic->IsEnabled(); }, 5.0f));
}

}  // namespace
