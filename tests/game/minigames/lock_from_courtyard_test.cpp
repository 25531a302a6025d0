// The lock game played where the sample game opens it: the courtyard's gate, once the gate key
// is dropped on it. Picking the lock sends the player on to the workshop.
#include <gtest/gtest.h>

#include <cmath>

#include "core/input/input_manager.h"
#include "game/location/location_form.h"
#include "game/minigames/lock_minigame.h"
#include "game/minigames/support/courtyard_fixture.h"
#include "game/progress/game_state.h"
#include "platform/events.h"
#include "scene/window.h"

namespace {

// The fixture adds a pin-turning drag to the shared courtyard fixture, and the test uses it to
// search for the hidden sweet spot. Setting the gate key as the cursor item and clicking the gate
// starts the game. Each pass then turns the pin, clicks the lock and waits for the outcome, until
// a try opens it and the location changes.
class LockFromCourtyard : public game_testing::CourtyardFixture {
protected:
    // Drags clockwise round the pin's centre until the pin stands near `target`.
    void TurnPinTo(cLockMinigame* lock, float target) {
        const Matrix& world = lock->FindChild("shpilka")->GetTransform().GetWorld();
        const float cx = world.m[3][0];
        const float cy = world.m[3][1];
        constexpr float kRadius = 60.0f;
        Mouse(platform::EventType::MouseMotion, cx + kRadius, cy);
        Mouse(platform::EventType::MouseButtonDown, cx + kRadius, cy);
        float phi = 0.0f;
        for (int frame = 0; frame < 6000; ++frame) {
            // A step of 0.02 radians is about 0.0032 of a turn, narrower than the 0.006 band
            // accepted here, so the pin cannot jump over the target.
            if (cLockMinigame::CircularDistance(lock->GetRotation(), target) < 0.003f) break;
            phi -= 0.02f;  // clockwise with y up
            Mouse(platform::EventType::MouseMotion, cx + kRadius * std::cos(phi),
                  cy + kRadius * std::sin(phi));
        }
        // Releases at the last angle reached, because the release's own move also turns the pin.
        Mouse(platform::EventType::MouseButtonUp, cx + kRadius * std::cos(phi),
              cy + kRadius * std::sin(phi));
    }
};

TEST_F(LockFromCourtyard, PickingTheGateLockLeadsToTheWorkshop) {
    cLocationForm* location = ShowCourtyard();
    ASSERT_NE(location, nullptr);

    auto* lock = dynamic_cast<cLockMinigame*>(location->FindChild("lock"));
    ASSERT_NE(lock, nullptr) << "the script made the game when it was read";
    panel.cursorItem = "gate_key";
    ClickOn(location->FindChild("gate"));
    ASSERT_TRUE(RunUntil([&] { return lock->GetState() == cWindow::kWorking; }));
    // The tries stand at 0.05, 0.15 and so on to 0.95, so a sweet spot is at most about 0.05 from
    // one of them. A spot at 0.32 opens on the fourth try, at 0.35.
    for (int i = 0; i < 10 && lock->GetTryState() != cLockMinigame::kOpening; ++i) {
        TurnPinTo(lock, 0.05f + 0.1f * float(i));
        ClickOn(lock->FindChildByPath("lock_parent/lock"));
        ASSERT_TRUE(RunUntil(
            [&] {
                // A failed try comes back to kIdle, while a winning one is accepted as soon as it
                // is kOpening.
                return lock->GetTryState() == cLockMinigame::kIdle ||
                       lock->GetTryState() == cLockMinigame::kOpening;
            },
            3.0f));
    }
    ASSERT_TRUE(RunUntil([&] { return !lock->IsVisible(); }, 5.0f));
    EXPECT_EQ(lock->GetResult(), "win");
    EXPECT_TRUE(RunUntil([&] { return Game().nextLocationName == "location2"; }, 5.0f));
    EXPECT_EQ(panel.items["gate_key"], -1) << "dropped on the gate and not given back";
}

}  // namespace
