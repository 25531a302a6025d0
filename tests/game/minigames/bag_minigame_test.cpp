// The bag's lock played with clicks on its wheels: each click turns a wheel one position on,
// the combination opens the bag once the last wheel has rolled, and the victory follows once
// it is open.
#include "game/minigames/bag_minigame.h"

#include <algorithm>
#include <cmath>
#include <string>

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
        ASSERT_TRUE(RunUntilPlayable());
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

    BoundingBox WorldBox(const std::string& path) {
        cSceneObject* object = Find(path);
        BoundingBox box = object->GetLocalBounds();
        box.Transform(object->GetTransform().GetWorld());
        return box;
    }

    cBagMinigame* bag = nullptr;
};

// The number a person reads on a wheel is the one it counts from: 6 at the opening, and every
// turn, the first and the one from 6 round to 1 too, rolls the strip one number on, with no
// number of it left out of the covers.
TEST_F(BagMinigame, EveryTurnRollsOnFromTheNumberShown) {
    ASSERT_NE(bag, nullptr);
    WaitOpen();
    const auto read = [&](const std::string& wheel) {
        std::string shown;
        for (cSceneObject* number : Find(wheel)->GetChildren().GetList()) {
            if (std::abs(ScreenPoint(number).y - 384.0f) < 10.0f) shown += ShownText(number);
        }
        return shown;
    };
    for (const char* wheel : kWheels) EXPECT_EQ(read(wheel), "6") << wheel;
    for (int turn = 1; turn <= 7; ++turn) {
        SCOPED_TRACE(turn);
        Turn("code_4", 1);
        // From its first frame on, the clip only lifts the strip, by one number at most.
        const float first = WheelLift("code_4");
        float last = first;
        while (Find("code_4")->GetMotionController().IsAnyMotionPlaying()) {
            Step();
            EXPECT_GE(WheelLift("code_4"), last - 0.01f) << "the strip never rolls back";
            last = WheelLift("code_4");
        }
        EXPECT_LE(last - first, 50.5f);
        EXPECT_EQ(read("code_4"), std::to_string(bag->GetPosition("code_4")));
        // The whole strip stays between the bottom of the front and the top of the flap.
        for (cSceneObject* number : Find("code_4")->GetChildren().GetList()) {
            const float y = number->GetTransform().GetWorld().Translation().y;
            EXPECT_GE(y - 20.0f, WorldBox("bag_front").min.y) << number->GetName();
            EXPECT_LE(y + 20.0f, WorldBox("flap").max.y) << number->GetName();
        }
    }
}

// The flap and the front hide every number of a strip but the one the wheel shows: between
// them is a window one number high, and they lie in front of the strips.
TEST_F(BagMinigame, OnlyTheNumberAWheelShowsIsSeenThroughItsWindow) {
    ASSERT_NE(bag, nullptr);
    WaitOpen();
    const BoundingBox flap = WorldBox("flap");
    const BoundingBox front = WorldBox("bag_front");
    EXPECT_NEAR(flap.min.y - front.max.y, 60.0f, 0.5f);
    for (int position = 1; position <= 6; ++position) {
        SCOPED_TRACE(position);
        Turn("code_1", 1);
        ASSERT_TRUE(RunUntil([&] { return !bag->IsAnimating(); }, 1.0f));
        ASSERT_EQ(bag->GetPosition("code_1"), position);
        for (int number = 1; number <= 6; ++number) {
            cSceneObject* text = Find("code_1/n" + std::to_string(number));
            const Vec3 at = text->GetTransform().GetWorld().Translation();
            const bool inWindow = at.y > front.max.y && at.y < flap.min.y;
            EXPECT_EQ(inWindow, number == position) << number;
            EXPECT_GT(at.x, flap.min.x);
            EXPECT_LT(at.x, flap.max.x);
            EXPECT_LT(Find("flap")->GetTransform().GetWorld()._43, at.z) << "the flap is in front";
        }
    }
    // Opened, the bag comes up over the whole lock, strips and all.
    for (int i = 0; i < 6; ++i) {
        const int position = bag->GetPosition(kWheels[i]);
        Turn(kWheels[i], (kCombination[i] - position + 6) % 6);
    }
    ASSERT_TRUE(RunUntil([&] { return bag->IsSolved(); }, 3.0f));
    const BoundingBox inside = WorldBox("inside");
    EXPECT_LE(inside.min.y, front.min.y);
    EXPECT_GE(inside.max.y, flap.max.y);
    EXPECT_LT(Find("inside")->GetTransform().GetWorld()._43,
              Find("flap")->GetTransform().GetWorld()._43);
    EXPECT_GT(Find("inside")->GetTransform().GetWorldColor().a, 0.99f);
    for (const char* wheel : kWheels) {
        for (int number = 1; number <= 6; ++number) {
            const std::string path = std::string(wheel) + "/n" + std::to_string(number);
            const Vec3 at = Find(path)->GetTransform().GetWorld().Translation();
            EXPECT_TRUE(inside.min.x < at.x && at.x < inside.max.x && inside.min.y < at.y &&
                        at.y < inside.max.y)
                << path;
        }
    }
}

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
    EXPECT_TRUE(Find("inside")->GetMotionController().IsMotionPlaying("open"));
    // Clicks while the bag opens turn nothing once the game is won; before that they are
    // turns like any other, so the test waits for the victory.
    ASSERT_TRUE(RunUntil([&] { return bag->IsSolved(); }, 2.0f));
    EXPECT_FALSE(Find("inside")->GetMotionController().IsAnyMotionPlaying());
    EXPECT_GT(Find("inside")->GetTransform().GetColor().a, 0.99f);
    EXPECT_EQ(Sounds().Count("victory"), 1);
    Turn("code_1", 1);
    EXPECT_EQ(bag->GetPosition("code_1"), 3) << "clicks after the win are ignored";
    EXPECT_TRUE(RunUntilClosed(3.0f));
    EXPECT_EQ(bag->GetResult(), "win");

    // Reopened, every wheel is back at 6 and the bag is closed again.
    bag->Show();
    WaitOpen();
    for (const char* wheel : kWheels) EXPECT_EQ(bag->GetPosition(wheel), 6) << wheel;
    EXPECT_NEAR(WheelLift("code_3"), 0.0f, 0.5f);
    EXPECT_LT(Find("inside")->GetTransform().GetColor().a, 0.01f);
    EXPECT_FALSE(bag->IsMatched());
}

TEST_F(BagMinigame, SixClicksBringAWheelRoundAndAWrongCombinationStaysShut) {
    ASSERT_NE(bag, nullptr);
    WaitOpen();
    Turn("code_2", 1);
    EXPECT_EQ(bag->GetPosition("code_2"), 1);
    EXPECT_TRUE(
        RunUntil([&] { return !Find("code_2")->GetMotionController().IsAnyMotionPlaying(); }));
    EXPECT_NEAR(WheelLift("code_2"), 50.0f, 0.5f) << "the strip shows its 1";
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
