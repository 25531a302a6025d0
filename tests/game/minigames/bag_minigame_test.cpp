// The bag's lock played with clicks on its wheels: each click turns a wheel one position on,
// the combination opens the flap once the last wheel has rolled, and the victory follows once
// the flap is open.
#include "game/minigames/bag_minigame.h"

#include "game/minigames/support/minigame_harness.h"
#include "scene/window.h"

namespace {

constexpr const char* kWheels[] = {"code_1", "code_2", "code_3", "code_4", "code_6", "code_7"};
constexpr int kCombination[] = {3, 1, 4, 1, 5, 2};

class BagMinigame : public MinigameHarness {
protected:
    BagMinigame() {
        Sounds().Watch({"roll", "victory"});
        bag = dynamic_cast<cBagMinigame*>(Open("bag"));
    }

    void WaitOpen() {
        ASSERT_TRUE(RunUntil([&] { return bag->GetState() == cWindow::kWorking; }));
        RunFor(cMinigame::kInputLockSeconds);
    }

    // Clicks the wheel where it shows between the flap and the front.
    void Turn(const std::string& wheel, int times) {
        for (int i = 0; i < times; ++i) {
            ClickAt({ScreenPoint(Find(wheel)).x, 384, 0});
        }
    }

    float WheelLift(const std::string& wheel) {
        return Find(wheel)->GetTransform().GetLocal()._42 - 384.0f;
    }

    cBagMinigame* bag = nullptr;
};

TEST_F(BagMinigame, TheCombinationOpensTheFlapAndThenWins) {
    ASSERT_NE(bag, nullptr);
    WaitOpen();
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(bag->IsMatched());
        Turn(kWheels[i], kCombination[i]);
        EXPECT_EQ(bag->GetPosition(kWheels[i]), kCombination[i]) << kWheels[i];
    }
    EXPECT_EQ(Sounds().Count("roll"), 16);
    EXPECT_TRUE(bag->IsMatched());
    EXPECT_FALSE(bag->IsOpened()) << "the last wheel still rolls";
    ASSERT_TRUE(RunUntil([&] { return bag->IsOpened(); }, 1.0f));
    EXPECT_FALSE(Find("code_7")->GetMotionController().IsAnyMotionPlaying());
    EXPECT_TRUE(Find("flap")->GetMotionController().IsMotionPlaying("open"));
    // Clicks while the flap opens turn nothing once the game is won; before that they are
    // turns like any other, so the test waits for the victory.
    ASSERT_TRUE(RunUntil([&] { return bag->IsSolved(); }, 2.0f));
    EXPECT_FALSE(Find("flap")->GetMotionController().IsAnyMotionPlaying());
    EXPECT_EQ(Sounds().Count("victory"), 1);
    Turn("code_1", 1);
    EXPECT_EQ(bag->GetPosition("code_1"), 3) << "clicks after the win are ignored";
    EXPECT_TRUE(RunUntilClosed(3.0f));
    EXPECT_EQ(bag->GetResult(), "win");

    // Reopened, every wheel is back at 6 and the flap is closed again.
    bag->Show();
    WaitOpen();
    for (const char* wheel : kWheels) EXPECT_EQ(bag->GetPosition(wheel), 6) << wheel;
    EXPECT_NEAR(WheelLift("code_3"), 0.0f, 0.5f);
    EXPECT_GT(Find("flap")->GetTransform().GetColor().a, 0.99f);
    EXPECT_FALSE(bag->IsMatched());
}

TEST_F(BagMinigame, SixClicksBringAWheelRoundAndAWrongCombinationStaysShut) {
    ASSERT_NE(bag, nullptr);
    WaitOpen();
    Turn("code_2", 1);
    EXPECT_EQ(bag->GetPosition("code_2"), 1);
    EXPECT_TRUE(
        RunUntil([&] { return !Find("code_2")->GetMotionController().IsAnyMotionPlaying(); }));
    EXPECT_NEAR(WheelLift("code_2"), -300.0f, 0.5f) << "the strip shows its 1";
    Turn("code_2", 5);
    EXPECT_EQ(bag->GetPosition("code_2"), 6);
    // All but the last wheel right.
    for (int i = 0; i < 5; ++i) Turn(kWheels[i], kCombination[i]);
    Turn("code_7", 3);
    EXPECT_FALSE(bag->IsMatched());
    RunFor(1.5f);
    EXPECT_FALSE(bag->IsOpened());
    EXPECT_FALSE(bag->IsSolved());

    // Closed and reopened, the wheels start again from 6.
    Click("border/close");
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(bag->GetResult(), "");
    bag->Show();
    WaitOpen();
    EXPECT_EQ(bag->GetPosition("code_1"), 6);
    Turn("code_1", 1);
    EXPECT_EQ(bag->GetPosition("code_1"), 1);
}

}  // namespace
