// The safe game: the dial's windows, and the combination dialled with real drags round the
// dial, found by watching the dial as the cursor goes round.
#include "game/minigames/safe_minigame.h"

#include <cmath>

#include "game/minigames/support/minigame_harness.h"
#include "game/minigames/turn_math.h"
#include "scene/window.h"

namespace {

TEST(SafeMinigameRules, EachWindowOfTheTurnStandsForItsSymbol) {
    struct Case {
        float position;
        int symbol;
    };
    const Case cases[] = {
        {0.0f, 0},   {1.0f, 0},       {0.98f, 0},     {0.0268285f, 0}, {0.03f, -1},
        {0.05f, -1}, {0.0893451f, 1}, {0.139443f, 1}, {0.14f, -1},     {0.236f, 2},
        {0.35f, 3},  {0.5f, 4},       {0.6f, -1},     {0.648f, 5},     {0.76f, 6},
        {0.882f, 7}, {0.905544f, 7},  {0.95f, -1},    {0.968445f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cSafeMinigame::SymbolAt(c.position), c.symbol) << c.position;
}

TEST(SafeMinigameRules, TheDialWrapsRoundTheTurn) {
    // The sample solution's turns (twice the dragged angles) land in the windows of 2, 5, 0, 7.
    float dial = 0.0f;
    const float turns[] = {2 * 0.118f, 2 * 0.206f, 2 * 0.176f, -2 * 0.059f};
    const int symbols[] = {2, 5, 0, 7};
    for (int i = 0; i < 4; ++i) {
        dial = WrapTurn(dial + turns[i], 1.0f);
        EXPECT_EQ(cSafeMinigame::SymbolAt(dial), symbols[i]) << dial;
    }
    EXPECT_NEAR(WrapTurn(1.25f, 1.0f), 0.25f, 1e-6f);
    EXPECT_NEAR(WrapTurn(-0.25f, 1.0f), 0.75f, 1e-6f);
    EXPECT_EQ(WrapTurn(1.0f, 1.0f), 1.0f);
    EXPECT_EQ(WrapTurn(0.5f, 0.0f), 0.0f) << "no clip length, no NaN";
    EXPECT_EQ(WrapTurn(NAN, 1.0f), 0.0f);
}

TEST(SafeMinigameRules, AngleOfCollinearOrZeroVectorsIsZeroNotNaN) {
    const Vec3 a{100, 0, -1000};
    EXPECT_EQ(SignedTurnAngle(a, a * 1.0000001f), 0.0f);
    EXPECT_EQ(SignedTurnAngle(a, a * 3.0f), 0.0f);
    EXPECT_EQ(SignedTurnAngle(Vec3{}, a), 0.0f);
    EXPECT_GT(SignedTurnAngle({1, 0, 0}, {0, -1, 0}), 0.0f) << "clockwise (y up) is positive";
    EXPECT_LT(SignedTurnAngle({1, 0, 0}, {0, 1, 0}), 0.0f);
}

class SafeMinigame : public MinigameHarness {
protected:
    SafeMinigame() {
        Sounds().Watch({"safe_rotate", "bingo"});
        safe = dynamic_cast<cSafeMinigame*>(Open("safe"));
    }

    void WaitUntilWorking() {
        ASSERT_TRUE(RunUntil([&] { return safe->GetState() == cWindow::kWorking; }));
    }

    // Presses on the dial off its centre and takes the cursor round it (clockwise on the
    // screen when `clockwise`) until the dial stands within 0.005 of `target`, then lets go.
    void DialTo(float target, bool clockwise) {
        const Vec3 centre = ScreenPoint(Find("handle"));
        constexpr float kRadius = 100.0f;
        float phi = 0.0f;
        PressAt(centre + Vec3(kRadius, 0, 0));
        ASSERT_TRUE(safe->IsDragging());
        for (int frame = 0; frame < 5000; ++frame) {
            const float d = std::fabs(safe->GetDialPosition() - target);
            if (std::min(d, 1.0f - d) < 0.005f) break;
            phi += clockwise ? 0.02f : -0.02f;
            MoveTo(centre + Vec3(kRadius * std::cos(phi), kRadius * std::sin(phi), 0));
        }
        Release();
        EXPECT_FALSE(safe->IsDragging());
    }

    bool Lit(int symbol) {
        return Find("symbol_" + std::to_string(symbol + 1) + "_active")
                   ->GetTransform()
                   .GetColor()
                   .a > 0.5f;
    }

    cSafeMinigame* safe = nullptr;
};

TEST_F(SafeMinigame, DiallingTwoFiveZeroSevenOpensTheSafe) {
    ASSERT_NE(safe, nullptr);
    WaitUntilWorking();
    for (int symbol = 0; symbol < 8; ++symbol) EXPECT_FALSE(Lit(symbol));
    DialTo(0.236f, true);
    EXPECT_EQ(safe->GetProgress(), 1);
    EXPECT_EQ(Sounds().Count("bingo"), 1);
    DialTo(0.648f, true);
    DialTo(0.0f, true);  // a full turn's end: symbol 0
    EXPECT_EQ(safe->GetProgress(), 3);
    EXPECT_FALSE(safe->IsSolved());
    DialTo(0.882f, false);
    EXPECT_TRUE(safe->IsSolved());
    RunFor(0.5f);
    for (const int symbol : {2, 5, 0, 7}) EXPECT_TRUE(Lit(symbol)) << symbol;
    EXPECT_FALSE(Lit(1));
    ASSERT_TRUE(RunUntilClosed(5.0f));
    EXPECT_EQ(safe->GetResult(), "win");

    // Reopened: the dial at its start, the lights out, the combination to dial again.
    safe->Show();
    WaitUntilWorking();
    EXPECT_EQ(safe->GetProgress(), 0);
    EXPECT_EQ(safe->GetDialPosition(), 0.0f);
    EXPECT_FALSE(Lit(2));
    EXPECT_FALSE(safe->IsSolved());
}

TEST_F(SafeMinigame, AWrongOrMissedSymbolKeepsTheProgress) {
    ASSERT_NE(safe, nullptr);
    WaitUntilWorking();
    DialTo(0.236f, true);
    DialTo(0.648f, true);
    ASSERT_EQ(safe->GetProgress(), 2);
    DialTo(0.76f, true);  // symbol 6, not 0
    EXPECT_EQ(safe->GetProgress(), 2);
    DialTo(0.95f, true);  // between 7 and 0
    EXPECT_EQ(safe->GetProgress(), 2);
    EXPECT_EQ(Sounds().Count("bingo"), 2);
    EXPECT_FALSE(Lit(6));
    DialTo(0.99f, true);
    EXPECT_EQ(safe->GetProgress(), 3);
}

TEST_F(SafeMinigame, TheTurningSoundWaitsForTheLockBetweenStarts) {
    ASSERT_NE(safe, nullptr);
    WaitUntilWorking();
    const Vec3 centre = ScreenPoint(Find("handle"));
    PressAt(centre + Vec3(100, 0, 0));
    // One second of steady turning: a start, then one at most every 0.3 s.
    for (int frame = 1; frame <= 60; ++frame) {
        const float phi = 0.02f * float(frame);
        MoveTo(centre + Vec3(100 * std::cos(phi), 100 * std::sin(phi), 0));
    }
    Release();
    EXPECT_GE(Sounds().Count("safe_rotate"), 3);
    EXPECT_LE(Sounds().Count("safe_rotate"), 4);
    EXPECT_TRUE(std::isfinite(safe->GetDialPosition()));
    // A drag straight out from the centre turns nothing.
    const float before = safe->GetDialPosition();
    PressAt(centre + Vec3(40, 0, 0));
    for (int step = 1; step <= 10; ++step) MoveTo(centre + Vec3(40 + 6 * step, 0, 0));
    Release();
    EXPECT_NEAR(safe->GetDialPosition(), before, 1e-4f);
}

// A quick hand lets go in the frame of its last move: the dial follows that move too. Turned
// back the same way in separate frames, it stands where it started.
TEST_F(SafeMinigame, TheDialFollowsTheMoveThatCameWithTheRelease) {
    ASSERT_NE(safe, nullptr);
    WaitUntilWorking();
    const Vec3 centre = ScreenPoint(Find("handle"));
    const auto round = [&](float phi) {
        return centre + Vec3(100 * std::cos(phi), 100 * std::sin(phi), 0);
    };
    const float start = safe->GetDialPosition();
    PressAt(round(0.0f));
    MoveTo(round(0.3f));
    ReleaseAt(round(0.6f));
    EXPECT_FALSE(safe->IsDragging());
    PressAt(round(0.6f));
    MoveTo(round(0.3f));
    MoveTo(round(0.0f));
    Release();
    EXPECT_NEAR(safe->GetDialPosition(), start, 1e-3f);
}

}  // namespace
