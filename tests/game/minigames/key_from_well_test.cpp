// The key game played where the sample game opens it: the dirty key in the well zoom of the
// courtyard. Cleaning it turns it into the gate key and closes the zoom.
#include <gtest/gtest.h>

#include <cmath>

#include "core/input/input_manager.h"
#include "game/location/location_form.h"
#include "game/minigames/key_minigame.h"
#include "game/minigames/support/courtyard_fixture.h"
#include "platform/events.h"
#include "scene/window.h"

namespace {

// The fixture adds a position reader to the shared courtyard fixture, and the test plays the chain
// through simulated mouse input. A click on the well opens the zoom, a click on the dirty key
// starts the game, and dragging the cloth over the dirt solves it. The waits between these steps
// matter, since each click needs the window before it to be ready.
class KeyFromWell : public game_testing::CourtyardFixture {
protected:
    // Reads the translation row of the world matrix and drops the depth, so the result can be
    // passed to Mouse as x and y.
    static Vec3 Place(cSceneObject* object) {
        const Matrix& world = object->GetTransform().GetWorld();
        return {world.m[3][0], world.m[3][1], 0.0f};
    }
};

TEST_F(KeyFromWell, CleaningTheDirtyKeyGivesTheGateKey) {
    cLocationForm* location = ShowCourtyard();
    ASSERT_NE(location, nullptr);
    location->FindChild("rope_on_well")->SetVisible(true);
    auto* zoom = dynamic_cast<cLocationForm*>(location->FindChild("location1_well"));
    ASSERT_NE(zoom, nullptr);
    ClickOn(location->FindChild("old_well"));
    ASSERT_TRUE(RunUntil([&] { return zoom->GetState() == cWindow::kWorking; }));

    auto* key = dynamic_cast<cKeyMinigame*>(zoom->FindChild("key"));
    ASSERT_NE(key, nullptr) << "the zoom's script made the game when it was read";
    ASSERT_TRUE(RunUntil([&] { return zoom->GetCurrentCommand() == zoom->GetCurrentStateRoot(); }));
    ClickOn(zoom->FindChild("dirty_key"));
    ASSERT_TRUE(RunUntil([&] { return key->GetState() == cWindow::kWorking; }));

    const Vec3 cloth = Place(key->FindChild("platok"));
    Mouse(platform::EventType::MouseMotion, cloth.x, cloth.y);
    Mouse(platform::EventType::MouseButtonDown, cloth.x, cloth.y);
    ASSERT_TRUE(key->IsGrabbed());
    for (int part = 5; part <= 8 && !key->IsSolved(); ++part) {
        const Vec3 dirt = Place(key->FindChild("dirt_part_" + std::to_string(part)));
        // Six strokes take a key part from alpha 1.0 to the clean 0.4, so seven moves leave one
        // spare. The sideways offset alternates because a cloth held still does not rub, and the
        // cursor goes 16 units below the dirt because the cloth's strip lies that far above it.
        for (int i = 0; i < 7 && !key->IsSolved(); ++i) {
            Mouse(platform::EventType::MouseMotion, dirt.x + (i % 2 ? -4.0f : 4.0f), dirt.y - 16);
            Frame();
            Frame();
        }
    }
    EXPECT_TRUE(key->IsSolved());
    Mouse(platform::EventType::MouseButtonUp, cloth.x, cloth.y);
    ASSERT_TRUE(RunUntil([&] { return !key->IsVisible(); }, 5.0f));
    EXPECT_EQ(key->GetResult(), "win");
    EXPECT_TRUE(RunUntil([&] { return panel.items["gate_key"] == 1; }, 5.0f));
    EXPECT_TRUE(RunUntil([&] { return location->GetOpenZoom() == nullptr; }, 5.0f));
}

}  // namespace
