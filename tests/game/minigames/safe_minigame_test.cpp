// The safe game: the dial's windows, the dial following the cursor round its centre, and the
// combination dialled with real drags round the dial.
#include "game/minigames/safe_minigame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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
    // The sample solution's turns land in the windows of 2, 5, 0, 7.
    float dial = 0.0f;
    const float turns[] = {0.236f, 0.412f, 0.350f, -0.116f};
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

class SafeMinigame : public MinigameHarness {
protected:
    SafeMinigame() {
        Sounds().Watch({"safe_rotate", "bingo", "error"});
        safe = dynamic_cast<cSafeMinigame*>(Open("safe"));
    }

    void WaitUntilWorking() {
        ASSERT_TRUE(RunUntil([&] { return safe->GetState() == cWindow::kWorking; }));
    }

    // Presses on the dial off its centre and takes the cursor round it (clockwise on the
    // screen when `clockwise`) until the dial stands within 0.005 of `target`, then lets go.
    void DialTo(float target, bool clockwise) {
        centre = ScreenPoint(Find("handle"));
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

    // The cursor at `radius` from the dial's centre on the screen, `turns` of a turn clockwise
    // from the right (the screen's y runs down).
    Vec3 Round(float radius, float turns) const {
        const float phi = turns * 2.0f * std::numbers::pi_v<float>;
        return centre + Vec3(radius * std::cos(phi), radius * std::sin(phi), 0);
    }

    // Presses at the path's first point, moves through the others a frame each, lets go, and
    // gives how far the dial went (turns, clockwise positive), summed frame by frame so that
    // whole turns count.
    float TurnAlong(const std::vector<Vec3>& path) {
        PressAt(path.front());
        EXPECT_TRUE(safe->IsDragging());
        float turned = 0.0f, before = safe->GetDialPosition();
        for (size_t i = 1; i < path.size(); ++i) {
            MoveTo(path[i]);
            float step = safe->GetDialPosition() - before;
            if (step > 0.5f) step -= 1.0f;
            if (step < -0.5f) step += 1.0f;
            turned += step;
            before = safe->GetDialPosition();
        }
        Release();
        return turned;
    }

    bool Lit(int symbol) {
        return Find("symbol_" + std::to_string(symbol + 1) + "_active")
                   ->GetTransform()
                   .GetColor()
                   .a > 0.5f;
    }

    cSafeMinigame* safe = nullptr;
    Vec3 centre;
};

// Moves out from the centre turn nothing, whatever their direction; a move a little off the
// radius turns the dial by its angle round the centre; one circle of the cursor turns it once,
// near the centre or far from it. Pixels are whole, so the expected turns are those of the
// rounded points.
TEST_F(SafeMinigame, TheDialFollowsTheCursorRoundItsCentre) {
    ASSERT_NE(safe, nullptr);
    WaitUntilWorking();
    centre = ScreenPoint(Find("handle"));
    const auto circle = [&](float radius) {
        std::vector<Vec3> path;
        for (int i = 0; i <= 24; ++i) path.push_back(Round(radius, 0.125f + float(i) / 24.0f));
        return path;
    };
    const float offRadius = std::atan2(2.0f, 100.0f) / (2.0f * std::numbers::pi_v<float>);
    const struct {
        const char* name;
        std::vector<Vec3> path;
        float turns;
    } cases[] = {
        {"out to the right",
         {centre + Vec3(40, 0, 0), centre + Vec3(70, 0, 0), centre + Vec3(100, 0, 0)},
         0},
        {"out up and left", {centre + Vec3(-30, -40, 0), centre + Vec3(-60, -80, 0)}, 0},
        {"out, 2 px below the line",
         {centre + Vec3(40, 0, 0), centre + Vec3(100, 2, 0)},
         offRadius},
        {"out, 2 px above the line",
         {centre + Vec3(40, 0, 0), centre + Vec3(100, -2, 0)},
         -offRadius},
        {"a quarter clockwise",
         {centre + Vec3(100, 0, 0), centre + Vec3(71, 71, 0), centre + Vec3(0, 100, 0)},
         0.25f},
        {"a circle at 40 px", circle(40.0f), 1.0f},
        {"a circle at 110 px", circle(110.0f), 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(TurnAlong(c.path), c.turns, 0.002f) << c.name;
    }
    std::vector<Vec3> back = circle(80.0f);
    std::reverse(back.begin(), back.end());
    EXPECT_NEAR(TurnAlong(back), -1.0f, 0.002f) << "a circle anticlockwise";
}

// The release comes in the frame of the drag's last move: the dial turns there first, and the
// symbol it then stands at counts.
TEST_F(SafeMinigame, AReleaseWithTheLastMoveCountsWhereTheCursorLetGo) {
    ASSERT_NE(safe, nullptr);
    WaitUntilWorking();
    centre = ScreenPoint(Find("handle"));
    PressAt(Round(100, 0.0f));
    for (int i = 1; i <= 8; ++i) MoveTo(Round(100, 0.02f * float(i)));  // 0.16: no symbol's
    ReleaseAt(Round(100, 0.236f));
    EXPECT_FALSE(safe->IsDragging());
    EXPECT_NEAR(safe->GetDialPosition(), 0.236f, 0.003f);
    EXPECT_EQ(safe->GetProgress(), 1) << "symbol 2, the combination's first";
    EXPECT_EQ(Sounds().Count("bingo"), 1);
}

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

// A symbol out of turn and a let-go between two symbols are both answered as misses.
TEST_F(SafeMinigame, AWrongOrMissedSymbolKeepsTheProgress) {
    ASSERT_NE(safe, nullptr);
    WaitUntilWorking();
    DialTo(0.236f, true);
    DialTo(0.648f, true);
    ASSERT_EQ(safe->GetProgress(), 2);
    cSceneObject* glow = Find("miss");
    EXPECT_LT(glow->GetTransform().GetColor().a, 0.01f) << "no glow before a miss";
    DialTo(0.76f, true);  // symbol 6, not 0: a miss is heard and seen
    EXPECT_EQ(safe->GetProgress(), 2);
    EXPECT_EQ(Sounds().Count("error"), 1);
    EXPECT_TRUE(RunUntil([&] { return glow->GetTransform().GetColor().a > 0.9f; }, 1.0f))
        << "a red glow flashes round the dial";
    EXPECT_TRUE(RunUntil([&] { return glow->GetTransform().GetColor().a < 0.01f; }, 1.0f));
    DialTo(0.95f, true);  // between 7 and 0: no symbol at all, and a miss too
    EXPECT_EQ(safe->GetProgress(), 2);
    EXPECT_EQ(Sounds().Count("error"), 2);
    EXPECT_TRUE(glow->GetMotionController().IsAnyMotionPlaying());
    EXPECT_EQ(Sounds().Count("bingo"), 2);
    EXPECT_FALSE(Lit(6));
    DialTo(0.99f, true);
    EXPECT_EQ(safe->GetProgress(), 3);
}

TEST_F(SafeMinigame, TheTurningSoundWaitsForTheLockBetweenStarts) {
    ASSERT_NE(safe, nullptr);
    WaitUntilWorking();
    centre = ScreenPoint(Find("handle"));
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
