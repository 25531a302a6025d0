// The hammer played with real holds: good and missed strikes, the game's quickening time,
// the stone's stages and the win; the strike that lands by itself; reopening.
#include "game/minigames/hammer_minigame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/minigames/support/minigame_harness.h"
#include "scene/scene_node_desc.h"
#include "scene/window.h"

namespace {

struct HoldCase {
    float seconds;
    int goodBefore;
    bool good;
    int clip;
};

TEST(HammerRules, AHoldIsGoodFromAFifthToOverAHalfSecondAndItsClipQuickens) {
    const HoldCase cases[] = {
        {0.19f, 0, false, 6}, {0.2f, 0, true, 2},  {0.375f, 1, true, 2}, {0.55f, 2, true, 3},
        {0.56f, 2, false, 1}, {1.6f, 6, false, 1}, {0.3f, 5, true, 4},   {0.3f, 6, true, 4},
        {0.3f, 8, true, 5},   {0.3f, 20, true, 5},
    };
    for (const HoldCase& test : cases) {
        const cHammerMinigame::Strike strike =
            cHammerMinigame::JudgeHold(test.seconds, test.goodBefore);
        EXPECT_EQ(strike.good, test.good) << test.seconds << " after " << test.goodBefore;
        EXPECT_EQ(strike.clip, test.clip) << test.seconds << " after " << test.goodBefore;
    }
    EXPECT_FLOAT_EQ(cHammerMinigame::TimeScale(0), 0.8f);
    EXPECT_FLOAT_EQ(cHammerMinigame::TimeScale(5), 1.8f);
    EXPECT_FLOAT_EQ(cHammerMinigame::TimeScale(6), 2.8f);
}

class HammerMinigame : public MinigameHarness {
protected:
    HammerMinigame() {
        Sounds().Watch({"stone_stroke", "victory"});
        hammer = dynamic_cast<cHammerMinigame*>(Open("hammer"));
    }

    void Settle() {
        EXPECT_TRUE(RunUntil([&] { return hammer->GetState() == cWindow::kWorking; }));
        WaitUntilReady();
    }

    void WaitUntilReady() {
        ASSERT_TRUE(RunUntil([&] { return hammer->IsReady() && !hammer->IsAnimating(); }, 3.0f));
    }

    // Holds the button over the stone for `scaled` seconds of the game's time, then releases.
    void Hold(float scaled) {
        const float perFrame = kFrame * cHammerMinigame::TimeScale(hammer->GetGoodStrikes());
        const int frames = int(std::lround(scaled / perFrame));
        Press("stone");
        EXPECT_TRUE(hammer->IsHolding());
        for (int i = 1; i < frames; ++i) Step();
        Release();
    }

    // A slow machine: a frame every half second, of which the main loop counts only its
    // longest step, 0.1 s, as game time. The hand presses over the stone `after` seconds past
    // a frame and lets go `held` seconds later, the events waiting for the frames to take them.
    void HoldOnASlowMachine(double after, double held) {
        constexpr double kFrameEvery = 0.5;
        constexpr float kLongestStep = 0.1f;
        const Vec3 stone = ScreenPoint(Find("stone"));
        const int x = int(stone.x + 0.5f), y = int(stone.y + 0.5f);
        const double start = EventTime();
        double nextFrame = start + kFrameEvery;
        const auto liveUntil = [&](double t) {
            for (; nextFrame <= t; nextFrame += kFrameEvery) {
                Elapse(nextFrame - kLongestStep - EventTime());
                Frame(kLongestStep);
            }
            Elapse(t - EventTime());
        };
        liveUntil(start + after);
        SendMouse(platform::EventType::MouseMotion, x, y);
        SendMouse(platform::EventType::MouseButtonDown, x, y);
        liveUntil(start + after + held);
        SendMouse(platform::EventType::MouseButtonUp, x, y);
        // The frames that take the release (the one after the press's, when both waited for
        // the same frame).
        for (int frame = 0; frame < 2 && !hammer->IsStriking(); ++frame) liveUntil(nextFrame);
    }

    std::string HammerClip() {
        return Find("molotok")->GetMotionController().GetCurrentMotionName();
    }

    cHammerMinigame* hammer = nullptr;
};

TEST_F(HammerMinigame, SevenGoodStrikesBreakTheStoneAndWin) {
    ASSERT_NE(hammer, nullptr);
    Settle();
    const char* clips[] = {"hit2", "hit2", "hit3", "hit3", "hit3", "hit4", "hit4"};
    for (int strike = 1; strike <= cHammerMinigame::kStrikesToWin; ++strike) {
        SCOPED_TRACE(strike);
        Hold(0.375f);
        EXPECT_TRUE(hammer->IsStriking());
        EXPECT_EQ(hammer->GetGoodStrikes(), strike);
        EXPECT_EQ(HammerClip(), clips[strike - 1]);
        ASSERT_TRUE(RunUntil([&] { return !hammer->IsStriking(); }, 1.0f));
        EXPECT_TRUE(Find("stone")->GetAnimationController().IsAnimationPlaying(
            "break" + std::to_string(strike)));
        EXPECT_TRUE(Find("bg")->GetMotionController().IsMotionPlaying("shake"));
        Step();
        EXPECT_EQ(Sounds().Count("stone_stroke"), strike);
        EXPECT_FALSE(hammer->IsSolved());
        if (strike < cHammerMinigame::kStrikesToWin) WaitUntilReady();
    }
    // Won once everything has stopped.
    ASSERT_TRUE(RunUntil([&] { return hammer->IsSolved(); }, 2.0f));
    EXPECT_FALSE(hammer->IsAnimating());
    Step();
    EXPECT_EQ(Sounds().Count("victory"), 1);
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(hammer->GetResult(), "win");

    hammer->Show();
    EXPECT_EQ(hammer->GetGoodStrikes(), 0);
    EXPECT_FALSE(hammer->IsReady()) << "the opening lock runs again";
}

TEST_F(HammerMinigame, ShortAndLongHoldsMissAndAVeryLongOneStrikesByItself) {
    ASSERT_NE(hammer, nullptr);
    Settle();
    Hold(0.1f);
    EXPECT_EQ(HammerClip(), "hit6");
    EXPECT_EQ(hammer->GetGoodStrikes(), 0);
    ASSERT_TRUE(RunUntil([&] { return !hammer->IsStriking(); }, 1.0f));
    Step();
    EXPECT_EQ(Sounds().Count("stone_stroke"), 1) << "a miss still hits the stone";
    EXPECT_FALSE(Find("stone")->GetAnimationController().IsAnyAnimationPlaying())
        << "but does not break it";
    WaitUntilReady();

    Hold(0.7f);
    EXPECT_EQ(HammerClip(), "hit1");
    EXPECT_EQ(hammer->GetGoodStrikes(), 0);
    WaitUntilReady();

    Press("stone");
    ASSERT_TRUE(RunUntil([&] { return hammer->IsStriking(); }, 3.0f)) << "no release needed";
    EXPECT_EQ(HammerClip(), "hit1");
    Release();
    EXPECT_EQ(hammer->GetGoodStrikes(), 0);
    WaitUntilReady();
    RunFor(1.0f);
    EXPECT_TRUE(hammer->IsReady()) << "the release during the strike struck nothing";
}

// However slow the frames, a hold lasts from its press to its release: a short one is a good
// blow whether it falls between two frames or across one, and the good hold narrows as the
// stone cracks.
TEST_F(HammerMinigame, OnASlowMachineAHoldLastsFromItsPressToItsRelease) {
    ASSERT_NE(hammer, nullptr);
    Settle();
    const struct {
        const char* what;
        double after, held;
        int clip;  // 6 too short, 1 too long
        int goodAfter;
    } cases[] = {
        {"0.3 s between two frames", 0.1, 0.3, 2, 1},
        {"0.3 s across a frame", 0.35, 0.3, 2, 2},
        {"a tap of 0.1 s is too short", 0.1, 0.1, 6, 2},
        {"0.9 s is too long", 0.1, 0.9, 1, 2},
        {"0.5 s across a frame", 0.2, 0.5, 3, 3},
        {"after three good blows 0.35 s is too long", 0.1, 0.35, 1, 3},
        {"but 0.25 s is good", 0.4, 0.25, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HoldOnASlowMachine(c.after, c.held);
        EXPECT_EQ(HammerClip(), "hit" + std::to_string(c.clip));
        EXPECT_EQ(hammer->GetGoodStrikes(), c.goodAfter);
        WaitUntilReady();
    }
}

TEST_F(HammerMinigame, AHoldCutShortByClosingDoesNotStrikeOnReopening) {
    ASSERT_NE(hammer, nullptr);
    SetCheatMode(true);
    Settle();
    Hold(0.375f);
    WaitUntilReady();
    Press("stone");
    ASSERT_TRUE(hammer->IsHolding());
    PressKey(cMinigame::kKeySolve);
    EXPECT_TRUE(RunUntilClosed());
    Release();
    Sounds().Clear();

    hammer->Show();
    EXPECT_FALSE(hammer->IsHolding());
    EXPECT_EQ(hammer->GetGoodStrikes(), 0);
    RunFor(3.0f);
    EXPECT_FALSE(hammer->IsStriking());
    EXPECT_EQ(Sounds().Count("stone_stroke"), 0);
    EXPECT_NE(HammerClip().rfind("hit", 0), 0u) << "no strike was played";
}

TEST_F(HammerMinigame, AStrikeClipWithoutLengthStillLands) {
    ASSERT_NE(hammer, nullptr);
    Settle();
    Find("molotok")->GetMotionController().AddClips(
        {MotionClipDesc{"hit2", 0.0f, 0.0f, 0.0f, "", false}});
    Hold(0.375f);
    ASSERT_EQ(hammer->GetGoodStrikes(), 1);
    ASSERT_TRUE(RunUntil([&] { return !hammer->IsStriking(); }, 0.5f));
    EXPECT_TRUE(Find("stone")->GetAnimationController().IsAnimationPlaying("break1"));
    WaitUntilReady();
    Hold(0.375f);
    EXPECT_EQ(hammer->GetGoodStrikes(), 2) << "input works on after it";
}

// What a blow shows: a good one brings the head down on the stone and cracks it; a missed one
// stops short above the stone and leaves a cross beside it until the next hold.
TEST_F(HammerMinigame, AGoodBlowMeetsTheStoneAndAMissStopsShortOfItMarked) {
    ASSERT_NE(hammer, nullptr);
    Settle();
    cSceneObject* head = Find("molotok/head");
    cSceneObject* stone = Find("stone");
    cSceneObject* mark = Find("miss");
    const auto markShown = [&] { return mark->GetTransform().GetColor().a > 0.5f; };
    // The smallest gap between the head and the stone's top over the rest of the blow.
    const auto closestApproach = [&] {
        float closest = 1e9f;
        EXPECT_TRUE(RunUntil(
            [&] {
                BoundingBox headBox = head->GetLocalBounds();
                headBox.Transform(head->GetTransform().GetWorld());
                BoundingBox stoneBox = stone->GetLocalBounds();
                stoneBox.Transform(stone->GetTransform().GetWorld());
                closest = std::min(closest, headBox.min.y - stoneBox.max.y);
                return hammer->IsReady() && !hammer->IsAnimating();
            },
            3.0f));
        return closest;
    };
    EXPECT_FALSE(markShown());

    for (const float miss : {0.1f, 0.7f}) {
        SCOPED_TRACE(miss);
        Hold(miss);
        EXPECT_GT(closestApproach(), 40.0f) << "a missed blow stops short of the stone";
        EXPECT_TRUE(markShown());
        EXPECT_EQ(hammer->GetGoodStrikes(), 0);
    }

    Press("stone");
    EXPECT_FALSE(markShown()) << "the next hold takes the mark away";
    Release();
    WaitUntilReady();
    Hold(0.375f);
    ASSERT_EQ(hammer->GetGoodStrikes(), 1);
    EXPECT_LT(closestApproach(), 2.0f) << "a good blow meets the stone";
    EXPECT_FALSE(markShown());
}

}  // namespace
