// The hand: each piece carried onto its own place stays there faded and lights the place; a
// wrong place sends it back with a sound and a moment of red, a drop beside every place sends
// it back silently.
#include "game/minigames/fingers_minigame.h"

#include <string>

#include "game/minigames/support/minigame_harness.h"

namespace {

class FingersMinigame : public MinigameHarness {
protected:
    FingersMinigame() {
        Sounds().Watch({"bip", "error", "victory"});
        game = dynamic_cast<cFingersMinigame*>(Open("fingers"));
        RunUntilPlayable();
    }

    std::string Piece(int k) { return "finger_d" + std::to_string(k); }
    std::string Place(int k) { return "red_" + std::to_string(k); }

    // Picks the piece up, carries it to the point and drops it there.
    void Carry(int piece, const Vec3& to) {
        Click(Piece(piece));
        ASSERT_EQ(game->GetCarried(), Find(Piece(piece)));
        MoveTo(to);
        ClickAt(to);
        EXPECT_EQ(game->GetCarried(), nullptr);
    }

    cFingersMinigame* game = nullptr;
};

TEST_F(FingersMinigame, EveryPieceOnItsOwnPlaceWins) {
    ASSERT_NE(game, nullptr);
    for (int k = 1; k <= 4; ++k) {
        const Vec3 start = ScreenPoint(Find(Piece(k)));
        Carry(k, ScreenPoint(Find(Place(k))));
        cSceneObject* piece = Find(Piece(k));
        EXPECT_FALSE(piece->IsEnabled());
        EXPECT_EQ(piece->GetTransform().GetColor(), (Color{0.3f, 1, 1, 1}));
        EXPECT_NEAR(ScreenPoint(piece).x, start.x, 0.5f) << "it stays faded where it was taken";
        EXPECT_TRUE(Find(Place(k))->GetMotionController().IsCurrentMotion("fadeon"));
        EXPECT_EQ(Sounds().Count("bip"), k);
        EXPECT_EQ(game->GetRemaining(), 4 - k);
    }
    Step();
    EXPECT_TRUE(game->IsSolved());
    // A placed piece is not taken up again, not even while the game waits to close.
    Click(Piece(1));
    EXPECT_EQ(game->GetCarried(), nullptr);
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(game->GetResult(), "win");
    EXPECT_EQ(Sounds().Count("victory"), 1);
    EXPECT_EQ(Sounds().Count("error"), 0);

    game->Show();
    EXPECT_EQ(game->GetRemaining(), 4);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Find(Piece(k))->IsEnabled());
    EXPECT_EQ(Find(Piece(2))->GetTransform().GetColor(), (Color{1, 1, 1, 1}));
}

TEST_F(FingersMinigame, APieceDroppedAnywhereButItsPlaceGoesBack) {
    ASSERT_NE(game, nullptr);
    constexpr Color kFree{1, 1, 1, 1};
    struct Case {
        const char* what;
        Vec3 to;
        int errors;
    };
    const Case cases[] = {
        {"on another piece's place", ScreenPoint(Find(Place(3))), 1},
        {"on the palm, beside every place", ScreenPoint(Find("palm")), 0},
    };
    const Vec3 start = ScreenPoint(Find(Piece(1)));
    for (const Case& c : cases) {
        Sounds().Clear();
        Carry(1, c.to);
        EXPECT_EQ(Sounds().Count("error"), c.errors) << c.what;
        EXPECT_EQ(Sounds().Count("bip"), 0) << c.what;
        EXPECT_NEAR(ScreenPoint(Find(Piece(1))).x, start.x, 0.5f) << c.what;
        EXPECT_NEAR(ScreenPoint(Find(Piece(1))).y, start.y, 0.5f) << c.what;
        EXPECT_TRUE(Find(Piece(1))->IsEnabled()) << c.what;
        const bool red = Find(Piece(1))->GetTransform().GetColor().b < 0.5f;
        EXPECT_EQ(red, c.errors > 0) << c.what << ": red only after the error";
        EXPECT_TRUE(
            RunUntil([&] { return Find(Piece(1))->GetTransform().GetColor() == kFree; }, 1.5f))
            << c.what << ": plain again";
    }
    EXPECT_EQ(game->GetRemaining(), 4);
}

TEST_F(FingersMinigame, TheCarriedPieceCentresUnderTheCursor) {
    ASSERT_NE(game, nullptr);
    Click(Piece(2));
    const Vec3 to = ScreenPoint(Find("palm")) + Vec3(13, -7, 0);
    MoveTo(to);
    Step();
    EXPECT_NEAR(ScreenPoint(Find(Piece(2))).x, to.x, 1.0f);
    EXPECT_NEAR(ScreenPoint(Find(Piece(2))).y, to.y, 1.0f);
}

}  // namespace
