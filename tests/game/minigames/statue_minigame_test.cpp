// The statue played with real clicks: the feathers, then the head, then the arms turn into
// place, each after the clips before it; then the doors open and the victory sound wins.
#include "game/minigames/statue_minigame.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/minigames/support/minigame_harness.h"
#include "scene/window.h"

namespace {

const std::vector<std::string> kFeathers = {"1_pero", "2_pero", "3_pero", "4_pero", "5_pero"};

class StatueMinigame : public MinigameHarness {
protected:
    StatueMinigame() {
        Sounds().Watch({"stone_take", "error", "victory"});
        statue = dynamic_cast<cStatueMinigame*>(Open("statue"));
    }

    void Settle() {
        EXPECT_TRUE(RunUntilPlayable(true));
    }

    // Clicks the part and lets its clips run out.
    void Turn(const std::string& part) {
        Click("body/" + part);
        ASSERT_TRUE(RunUntil([&] { return !statue->IsAnimating(); }, 2.0f)) << part;
    }

    float Angle(const std::string& part) {
        const Matrix& local = Find("body/" + part)->GetTransform().GetLocal();
        return std::abs(local._12);  // the sine of its turn away from home
    }

    cStatueMinigame* statue = nullptr;
};

TEST_F(StatueMinigame, FeathersThenHeadThenArmsOpenTheDoorsAndWin) {
    ASSERT_NE(statue, nullptr);
    Settle();
    EXPECT_GT(Angle("head"), 0.5f) << "the parts stand turned away at the start";
    for (const std::string& feather : kFeathers) Turn(feather);
    Turn("head");
    Turn("l_arm");
    EXPECT_NEAR(Angle("head"), 0.0f, 1e-4f) << "a turned part stands at home";
    EXPECT_EQ(Sounds().Count("stone_take"), 7);

    Click("body/r_arm");
    EXPECT_TRUE(statue->IsTurned("r_arm"));
    EXPECT_FALSE(statue->AreDoorsOpened()) << "the doors wait for the arm's clip";
    cSceneObject* door = Find("door_l");
    ASSERT_TRUE(RunUntil([&] { return statue->AreDoorsOpened(); }, 1.0f));
    EXPECT_FALSE(Find("body/r_arm")->GetMotionController().IsMotionPlaying("r_arm_hit1"));
    EXPECT_TRUE(door->GetMotionController().IsMotionPlaying("open_doors"));
    while (door->GetMotionController().IsMotionPlaying("open_doors")) {
        EXPECT_FALSE(statue->IsSolved()) << "the victory waits for the doors";
        Step();
    }
    Step();
    EXPECT_TRUE(statue->IsSolved());
    EXPECT_EQ(Sounds().Count("victory"), 1);
    EXPECT_EQ(Sounds().Count("stone_take"), 8);
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(statue->GetResult(), "win");

    // Reopened, every part stands turned away again and the feathers come first again.
    statue->Show();
    Settle();
    EXPECT_FALSE(statue->IsTurned("1_pero"));
    EXPECT_FALSE(statue->AreDoorsOpened());
    EXPECT_GT(Angle("r_arm"), 0.5f);
    EXPECT_NEAR(Find("door_l")->GetTransform().GetLocal()._41, 487.0f, 0.01f);
    Click("body/head");
    EXPECT_FALSE(statue->IsTurned("head"));
}

struct OrderCase {
    const char* what;
    std::vector<std::string> before;
    std::string click;
    bool turns;
};

TEST_F(StatueMinigame, APartTurnsOnlyInItsGroupsTurn) {
    ASSERT_NE(statue, nullptr);
    const std::vector<std::string> allFeathers = kFeathers;
    std::vector<std::string> withHead = kFeathers;
    withHead.push_back("head");
    const OrderCase cases[] = {
        {"the head before the last feather",
         {"1_pero", "2_pero", "3_pero", "4_pero"},
         "head",
         false},
        {"an arm before the head", allFeathers, "r_arm", false},
        {"a turned feather", {"3_pero"}, "3_pero", false},
        {"a turned head", withHead, "head", false},
        {"the head after the feathers", allFeathers, "head", true},
        {"an arm after the head", withHead, "l_arm", true},
        {"any feather first", {}, "4_pero", true},
    };
    for (const OrderCase& test : cases) {
        SCOPED_TRACE(test.what);
        statue->Show();
        Settle();
        for (const std::string& part : test.before) Turn(part);
        const bool wasTurned = statue->IsTurned(test.click);
        Sounds().Clear();
        Click("body/" + test.click);
        // A refused part answers the click: it shakes where it stands, to the error sound.
        const cMotionController& motions = Find("body/" + test.click)->GetMotionController();
        const std::string refused =
            test.click + (wasTurned ? cStatueMinigame::kRefusedAtHome : cStatueMinigame::kRefused);
        EXPECT_EQ(motions.IsMotionPlaying(test.click + "_hit1"), test.turns);
        EXPECT_EQ(motions.IsMotionPlaying(refused), !test.turns);
        EXPECT_EQ(Sounds().Count("stone_take"), test.turns ? 1 : 0);
        EXPECT_EQ(Sounds().Count("error"), test.turns ? 0 : 1);
        RunUntil([&] { return !statue->IsAnimating(); }, 2.0f);
        // Past the shake a refused part still stands red, to be seen on a slow machine too.
        EXPECT_EQ(statue->GetRefusedPart(), test.turns ? nullptr : Find("body/" + test.click));
        EXPECT_EQ(statue->IsTurned(test.click), wasTurned || test.turns);
        // The shake ends where the part stood.
        EXPECT_NEAR(Angle(test.click), wasTurned || test.turns ? 0.0f : std::sin(1.0472f), 1e-3f);
    }
}

// The red of a refused part lasts a second of the game's time, or until the next click on a
// part, whichever comes first.
TEST_F(StatueMinigame, ARefusedPartStandsRedForASecondOrUntilTheNextClick) {
    ASSERT_NE(statue, nullptr);
    Settle();
    cSceneObject* head = Find("body/head");
    const Color own = head->GetTransform().GetColor();
    Click("body/head");
    ASSERT_EQ(statue->GetRefusedPart(), head);
    EXPECT_LT(head->GetTransform().GetColor().b, 0.5f);
    RunFor(0.9f);
    EXPECT_EQ(statue->GetRefusedPart(), head);
    EXPECT_TRUE(RunUntil([&] { return statue->GetRefusedPart() == nullptr; }, 0.3f));
    EXPECT_EQ(head->GetTransform().GetColor(), own);

    Click("body/head");
    ASSERT_TRUE(RunUntil([&] { return !statue->IsAnimating(); }, 2.0f));
    ASSERT_EQ(statue->GetRefusedPart(), head);
    Click("body/1_pero");
    EXPECT_EQ(statue->GetRefusedPart(), nullptr) << "the next click ends it";
    EXPECT_EQ(head->GetTransform().GetColor(), own);
    EXPECT_TRUE(statue->IsTurned("1_pero"));
}

TEST_F(StatueMinigame, AClickWhileAPartTurnsIsIgnoredAndTheBodyItselfIsNoPart) {
    ASSERT_NE(statue, nullptr);
    Settle();
    Click("body/1_pero");
    Click("body/2_pero");
    EXPECT_TRUE(statue->IsTurned("1_pero"));
    EXPECT_FALSE(statue->IsTurned("2_pero")) << "the first feather's clip still plays";
    ASSERT_TRUE(RunUntil([&] { return !statue->IsAnimating(); }, 2.0f));
    Click("body");
    Click("door_l");
    EXPECT_FALSE(statue->IsAnimating()) << "nothing turns outside the parts";
    Turn("2_pero");
    EXPECT_TRUE(statue->IsTurned("2_pero"));
}

TEST_F(StatueMinigame, APartTurnsWhileTheSkipButtonPulses) {
    ASSERT_NE(statue, nullptr);
    Settle();
    // The skip button pulses once its fill is full; the frame's clip holds up no move.
    const cMotionController& skip = Find("border/skip")->GetMotionController();
    ASSERT_TRUE(RunUntil([&] { return skip.IsMotionPlaying("complete"); }, 10.0f));
    Click("body/1_pero");
    EXPECT_TRUE(statue->IsTurned("1_pero"));
}

}  // namespace
