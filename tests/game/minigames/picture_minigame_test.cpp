// The picture: tiles of one ring swap places by two clicks and fly there; every tile on the
// place of its own number completes the picture; a tile of another ring chosen second answers
// with an error and a moment of red.
#include "game/minigames/picture_minigame.h"

#include <string>

#include "game/minigames/minigame_hits.h"
#include "game/minigames/support/minigame_harness.h"

namespace {

class PictureMinigame : public MinigameHarness {
protected:
    PictureMinigame() {
        Sounds().Watch({"wood_take", "victory", "error"});
        game = dynamic_cast<cPictureMinigame*>(Open("picture"));
        RunUntilPlayable();
    }

    // Two clicks, then the flight until the tiles are back with the game.
    void Swap(const std::string& first, const std::string& second) {
        Click(first);
        EXPECT_EQ(game->GetSelected(), Find(first));
        Click(second);
        EXPECT_TRUE(game->IsSwapping());
        EXPECT_TRUE(RunUntil([&] { return !game->IsSwapping(); }, 2.0f));
        EXPECT_EQ(Find(first)->GetParent(), game);
        EXPECT_EQ(Find(second)->GetParent(), game);
    }

    Vec3 Centre(const std::string& path) { return minigame_hits::WorldCentre(Find(path)); }

    cPictureMinigame* game = nullptr;
};

TEST_F(PictureMinigame, ThreeSwapsCompleteThePicture) {
    ASSERT_NE(game, nullptr);
    const Vec3 place2 = Centre("dummy_1_2");
    EXPECT_NEAR(Centre("ring_1_1").x, place2.x, 0.5f) << "the scene starts shuffled";
    Swap("ring_1_1", "ring_1_2");
    EXPECT_NEAR(Centre("ring_1_2").x, place2.x, 0.5f);
    EXPECT_NEAR(Centre("dummy_1_1").x, Centre("ring_1_1").x, 0.5f) << "the places flew back";
    Swap("ring_2_3", "ring_2_4");
    EXPECT_FALSE(game->IsSolved());
    Swap("ring_3_4", "ring_3_1");
    EXPECT_TRUE(game->IsSolved());
    EXPECT_EQ(Sounds().Count("wood_take"), 3);
    EXPECT_EQ(Sounds().Count("victory"), 1);
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(game->GetResult(), "win");

    // The tiles stay where they were put: reopened, the picture is complete at once.
    game->Show();
    Step();
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(PictureMinigame, ATileOfAnotherRingOrBesideTheTilesCancelsTheSelection) {
    ASSERT_NE(game, nullptr);
    Click("ring_2_1");
    EXPECT_EQ(Find("ring_2_1")->GetTransform().GetColor(), (Color{1, 0.7f, 0.7f, 0.7f}));
    Click("ring_1_1");
    EXPECT_EQ(game->GetSelected(), nullptr);
    EXPECT_FALSE(game->IsSwapping());
    EXPECT_EQ(Find("ring_2_1")->GetTransform().GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(Sounds().Count("error"), 1);
    cSceneObject* other = Find("ring_1_1");
    EXPECT_GT(other->GetTransform().GetColor().r, 0.9f);
    EXPECT_LT(other->GetTransform().GetColor().b, 0.5f) << "the other ring's tile stands red";
    EXPECT_TRUE(RunUntil(
        [&] {
            return other->GetTransform().GetColor() == Color{1, 1, 1, 1};
        },
        1.0f))
        << "and plain again";
    Click("ring_2_1");
    Click("ring_2_1");
    EXPECT_EQ(game->GetSelected(), nullptr) << "the selected tile itself is no second tile";
    EXPECT_EQ(Sounds().Count("wood_take"), 0);
    EXPECT_EQ(Sounds().Count("error"), 1) << "taking the choice back is no wrong move";
}

TEST_F(PictureMinigame, SwappingTheSameTwoTilesTwiceRestoresThem) {
    ASSERT_NE(game, nullptr);
    const Vec3 a = Centre("ring_2_1");
    const Vec3 b = Centre("ring_2_2");
    Swap("ring_2_1", "ring_2_2");
    EXPECT_NEAR(Centre("ring_2_1").x, b.x, 0.5f);
    Swap("ring_2_1", "ring_2_2");
    EXPECT_NEAR(Centre("ring_2_1").x, a.x, 0.5f);
    EXPECT_NEAR(Centre("ring_2_2").x, b.x, 0.5f);
    EXPECT_NEAR(Centre("ring_2_1").y, a.y, 0.5f);
}

TEST_F(PictureMinigame, ClosedDuringAFlightTheTilesHaveLandedWhenItReopens) {
    ASSERT_NE(game, nullptr);
    const Vec3 place1 = Centre("dummy_1_1");
    Click("ring_1_1");
    Click("ring_1_2");
    RunFor(0.1f);
    ASSERT_TRUE(game->IsSwapping());
    Click("border/close");
    ASSERT_TRUE(RunUntilClosed());
    game->Show();
    Step();
    EXPECT_FALSE(game->IsSwapping());
    EXPECT_EQ(Find("ring_1_1")->GetParent(), game);
    EXPECT_NEAR(Centre("ring_1_1").x, place1.x, 0.5f) << "the flight was finished";
    EXPECT_NEAR(Centre("dummy_1_1").x, place1.x, 0.5f) << "and the places are back";
    RunFor(cMinigame::kInputLockSeconds);
    Swap("ring_2_3", "ring_2_4");
}

TEST_F(PictureMinigame, ATileOffEveryPlaceIsNeverCarriedAway) {
    ASSERT_NE(game, nullptr);
    // A tile pushed off its place, as a scene may lay it: no place lies under it.
    cSceneObject* stray = Find("ring_1_3");
    Matrix local = stray->GetTransform().GetLocal();
    local._42 -= 60.0f;
    stray->GetTransform().SetLocal(local);
    Step();
    const Vec3 at = ScreenPoint(stray) + Vec3(0, 30, 0);
    ClickAt(at);
    EXPECT_EQ(game->GetSelected(), nullptr) << "a tile on no place is not selected";
    Click("ring_1_1");
    ClickAt(at);
    EXPECT_FALSE(game->IsSwapping());
    EXPECT_EQ(game->GetSelected(), nullptr);
    EXPECT_EQ(stray->GetParent(), game);
    // Nothing is left waiting: the next swap flies.
    Swap("ring_1_1", "ring_1_2");
}

}  // namespace
