// The glass pane played with the mouse: the rings break in order, each after the clips of the
// one before; the next ring darkens under the cursor; a ring clicked out of turn answers with an
// error; after the ninth the game wins without a sound of its own.
#include "game/minigames/glass_minigame.h"

#include <string>

#include "game/minigames/support/minigame_harness.h"
#include "scene/window.h"

namespace {

std::string Shard(int ring, int piece = 1) {
    return "shard_" + std::to_string(ring) + "_" + std::to_string(piece);
}

class GlassMinigame : public MinigameHarness {
protected:
    GlassMinigame() {
        Sounds().Watch({"glass_crash", "error", "victory"});
        glass = dynamic_cast<cGlassMinigame*>(Open("glass"));
    }

    void Settle() {
        EXPECT_TRUE(RunUntilPlayable(true));
    }

    void Break(int ring) {
        Click(Shard(ring));
        ASSERT_TRUE(RunUntil([&] { return !glass->IsAnimating(); }, 2.0f)) << ring;
    }

    // Whether every shard of the ring (1-based) is drawn darkened.
    bool IsDark(int ring) {
        for (cSceneObject* piece : glass->GetRing(ring - 1)) {
            if (piece->GetTransform().GetColor().r > 0.5f) return false;
        }
        return true;
    }

    cGlassMinigame* glass = nullptr;
};

TEST_F(GlassMinigame, NineRingsBrokenInOrderWinWithoutASound) {
    ASSERT_NE(glass, nullptr);
    Settle();
    for (int ring = 1; ring <= cGlassMinigame::kRingCount; ++ring) {
        ASSERT_EQ(glass->GetRing(ring - 1).size(), 3u);
        Break(ring);
        EXPECT_EQ(glass->GetCurrentRing(), ring);
        EXPECT_EQ(Sounds().Count("glass_crash"), ring);
        for (cSceneObject* piece : glass->GetRing(ring - 1)) {
            EXPECT_LT(piece->GetTransform().GetColor().a, 0.01f) << piece->GetName() << " broke";
        }
    }
    Step();
    EXPECT_TRUE(glass->IsSolved()) << "the input pass after the ninth break";
    RunFor(0.9f);
    EXPECT_TRUE(glass->IsVisible()) << "closed a second later";
    EXPECT_TRUE(RunUntilClosed(1.0f));
    EXPECT_EQ(glass->GetResult(), "win");
    EXPECT_EQ(Sounds().Count("victory"), 0);

    // Reopened, the pane is whole and ring 1 breaks first again.
    glass->Show();
    Settle();
    EXPECT_EQ(glass->GetCurrentRing(), 0);
    EXPECT_GT(Find(Shard(5, 2))->GetTransform().GetColor().a, 0.99f);
    Click(Shard(2));
    EXPECT_EQ(glass->GetCurrentRing(), 0);
    Break(1);
    EXPECT_EQ(glass->GetCurrentRing(), 1);
}

TEST_F(GlassMinigame, OnlyTheNextRingDarkensAndBreaksAndNotDuringABreak) {
    ASSERT_NE(glass, nullptr);
    Settle();
    Break(1);
    MoveTo(ScreenPoint(Find(Shard(3))));
    EXPECT_FALSE(IsDark(3));
    Click(Shard(3));
    EXPECT_EQ(glass->GetCurrentRing(), 1) << "ring 3 waits for ring 2";
    EXPECT_FALSE(glass->IsAnimating());

    MoveTo(ScreenPoint(Find(Shard(2, 3))));
    EXPECT_TRUE(glass->IsHovered());
    EXPECT_TRUE(IsDark(2)) << "every shard of the ring darkens";
    MoveTo(ScreenPoint(Find("pane")));
    EXPECT_FALSE(IsDark(2));

    Click(Shard(2, 2));
    EXPECT_EQ(glass->GetCurrentRing(), 2);
    Click(Shard(3, 1));
    EXPECT_EQ(glass->GetCurrentRing(), 2) << "a click during the break is ignored";
    EXPECT_FALSE(IsDark(3)) << "nor does the cursor darken the next ring during the break";
    ASSERT_TRUE(RunUntil([&] { return !glass->IsAnimating(); }, 2.0f));
    Step();
    EXPECT_TRUE(IsDark(3)) << "the shard under the resting cursor darkens once the break ends";
}

TEST_F(GlassMinigame, ARingClickedOutOfTurnAnswersWithAnErrorAndBreaksNothing) {
    ASSERT_NE(glass, nullptr);
    Settle();
    Break(1);
    // Ring 1 is broken; ring 4 is clicked before ring 2.
    Click(Shard(4, 2));
    EXPECT_EQ(glass->GetCurrentRing(), 1);
    EXPECT_EQ(Sounds().Count("error"), 1);
    EXPECT_EQ(glass->GetWrongRing(), 3);
    for (cSceneObject* piece : glass->GetRing(3)) {
        const Color shown = piece->GetTransform().GetColor();
        EXPECT_GT(shown.r, 0.9f) << piece->GetName();
        EXPECT_LT(shown.b, 0.5f) << piece->GetName() << " stands red";
    }
    ASSERT_TRUE(RunUntil([&] { return glass->GetWrongRing() < 0; }, 1.0f));
    EXPECT_GT(Find(Shard(4, 2))->GetTransform().GetColor().b, 0.99f) << "and plain again";

    // A click on a ring already broken says nothing.
    Click(Shard(1, 1));
    EXPECT_EQ(Sounds().Count("error"), 1);
    Break(2);
    EXPECT_EQ(glass->GetCurrentRing(), 2);
}

}  // namespace
