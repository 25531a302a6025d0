// The wire game played with real clicks: three cuts, each a swing then a break with the
// cutting sound, and the base's win a second after the last break.
#include "game/minigames/wire_minigame.h"

#include "game/minigames/support/minigame_harness.h"
#include "scene/window.h"

namespace {

class WireMinigame : public MinigameHarness {
protected:
    WireMinigame() {
        Sounds().Watch({"metal_cut", "victory"});
        wire = dynamic_cast<cWireMinigame*>(Open("wire"));
    }

    bool NothingPlays() { return !wire->IsAnimating(); }

    cWireMinigame* wire = nullptr;
};

TEST_F(WireMinigame, ThreeCutsWinASecondAfterTheLastBreak) {
    ASSERT_NE(wire, nullptr);
    ASSERT_TRUE(RunUntil([&] { return wire->GetState() == cWindow::kWorking && NothingPlays(); }));
    for (int cut = 1; cut <= 3; ++cut) {
        const std::string piece = "wire_" + std::to_string(cut);
        Click("cutter");
        EXPECT_EQ(wire->GetCuts(), cut);
        EXPECT_TRUE(Find("cutter")->GetMotionController().IsMotionPlaying("hit" + std::to_string(cut)));
        // A click while the swing plays is not a cut.
        Click("cutter");
        EXPECT_EQ(wire->GetCuts(), cut);
        ASSERT_TRUE(RunUntil([&] { return Sounds().Count("metal_cut") == cut; }, 2.0f));
        EXPECT_TRUE(Find(piece)->GetMotionController().IsMotionPlaying("break" + std::to_string(cut)));
        EXPECT_FALSE(wire->IsSolved());
        ASSERT_TRUE(RunUntil([&] { return NothingPlays(); }, 2.0f));
        EXPECT_LT(Find(piece)->GetTransform().GetColor().a, 0.01f) << piece << " has fallen away";
    }
    Step();
    EXPECT_TRUE(wire->IsSolved()) << "solved once the third break has finished";
    RunFor(0.9f);
    EXPECT_TRUE(wire->IsVisible());
    EXPECT_FALSE(wire->IsClosing());
    EXPECT_TRUE(RunUntilClosed(2.0f));
    EXPECT_EQ(wire->GetResult(), "win");
    EXPECT_EQ(Sounds().Count("victory"), 0) << "the wire plays no victory sound of its own";

    // Reopened, the wire is whole again and needs three new cuts.
    wire->Show();
    EXPECT_EQ(wire->GetCuts(), 0);
    ASSERT_TRUE(RunUntil([&] { return wire->GetState() == cWindow::kWorking && NothingPlays(); }));
    EXPECT_GT(Find("wire_1")->GetTransform().GetColor().a, 0.99f);
}

TEST_F(WireMinigame, AClickAnywhereCountsAsACut) {
    ASSERT_NE(wire, nullptr);
    ASSERT_TRUE(RunUntil([&] { return wire->GetState() == cWindow::kWorking && NothingPlays(); }));
    ClickAt(ScreenPoint(Find("board")) + Vec3(250, 150, 0));
    EXPECT_EQ(wire->GetCuts(), 1);
    EXPECT_TRUE(wire->IsVisible());
}

}  // namespace
