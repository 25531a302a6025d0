// The lock game: the rules of a try by its distance from the sweet spot, measured around the
// pin's circle, and the game played with real drags of the pin and clicks on the lock.
#include "game/minigames/lock_minigame.h"

#include <cmath>
#include <numbers>

#include "core/random.h"
#include "game/minigames/support/minigame_harness.h"
#include "game/minigames/turn_math.h"
#include "graphics/math/math_helpers.h"
#include "scene/window.h"

namespace {

TEST(LockMinigameRules, DistanceRunsAroundTheCircleAndDecidesTheTry) {
    struct Case {
        float pin, spot, distance;
        cLockMinigame::TryState outcome;
    };
    const Case cases[] = {
        {0.30f, 0.30f, 0.00f, cLockMinigame::kOpening},
        {0.34f, 0.30f, 0.04f, cLockMinigame::kOpening},
        {0.98f, 0.02f, 0.04f, cLockMinigame::kOpening},  // across the end of the turn
        {0.02f, 0.98f, 0.04f, cLockMinigame::kOpening},
        {0.40f, 0.30f, 0.10f, cLockMinigame::kTurning},
        {0.95f, 0.05f, 0.10f, cLockMinigame::kTurning},
        {0.44f, 0.30f, 0.14f, cLockMinigame::kTurning},
        {0.50f, 0.30f, 0.20f, cLockMinigame::kShaking},
        {0.00f, 0.50f, 0.50f, cLockMinigame::kShaking},
        {0.90f, 0.10f, 0.20f, cLockMinigame::kShaking},
    };
    for (const Case& c : cases) {
        const float distance = cLockMinigame::CircularDistance(c.pin, c.spot);
        EXPECT_NEAR(distance, c.distance, 1e-5f) << c.pin << " to " << c.spot;
        EXPECT_EQ(cLockMinigame::TryOutcome(distance), c.outcome) << c.pin << " to " << c.spot;
    }
}

class LockMinigame : public MinigameHarness {
protected:
    // The sweet spot the next opening draws from the program's generator after this seed.
    static float SpotAfterSeed(uint32_t seed) {
        SeedRandom(seed);
        const float spot = Random01();
        SeedRandom(seed);
        return spot;
    }

    void OpenSeeded(uint32_t seed) {
        spot = SpotAfterSeed(seed);
        lock = dynamic_cast<cLockMinigame*>(Open("lock"));
        ASSERT_NE(lock, nullptr);
        ASSERT_TRUE(RunUntil([&] { return lock->GetState() == cWindow::kWorking; }));
    }

    // Presses on the pin off its centre and drags the cursor clockwise round the centre until
    // the pin stands within `tolerance` of `target`.
    void TurnPinTo(float target, float tolerance = 0.003f) {
        const Vec3 centre = ScreenPoint(Find("shpilka"));
        constexpr float kRadius = 60.0f;
        float phi = 0.0f;
        PressAt(centre + Vec3(kRadius, 0, 0));
        ASSERT_TRUE(lock->IsDragging());
        for (int frame = 0; frame < 6000; ++frame) {
            if (cLockMinigame::CircularDistance(lock->GetRotation(), target) < tolerance) break;
            phi += 0.02f;
            MoveTo(centre + Vec3(kRadius * std::cos(phi), kRadius * std::sin(phi), 0));
        }
        Release();
        EXPECT_FALSE(lock->IsDragging());
        EXPECT_LT(cLockMinigame::CircularDistance(lock->GetRotation(), target), tolerance);
    }

    float LockTurn() {
        cMotionController& motions = Find("lock_parent/lock")->GetMotionController();
        return motions.GetMotionTimeOf("rotate_lock") / motions.GetMotionLengthOf("rotate_lock");
    }

    bool Idle() { return lock->GetTryState() == cLockMinigame::kIdle; }

    float spot = 0.0f;
    cLockMinigame* lock = nullptr;
};

TEST_F(LockMinigame, TriesTurnTheLockByTheirDistanceAroundTheCircle) {
    // A seed whose sweet spot lies near the end of the turn, so the winning try is measured
    // across it.
    uint32_t seed = 1;
    while (SpotAfterSeed(seed) < 0.97f) ++seed;
    OpenSeeded(seed);
    Sounds().Watch({"key_use"});

    // Far off: the lock only shakes and stays where it was. The lever tries as the lock does.
    TurnPinTo(spot - 0.2f + (spot - 0.2f < 0 ? 1.0f : 0.0f));
    Click("lock_lever");
    EXPECT_EQ(lock->GetTryState(), cLockMinigame::kShaking);
    EXPECT_EQ(Sounds().Count("key_use"), 1);
    EXPECT_TRUE(Find("lock_parent")->GetMotionController().IsMotionPlaying("shake"));
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 2.0f));
    EXPECT_LT(LockTurn(), 0.001f);

    // Near: it turns part of the way, at most a sixth, then shakes and turns back.
    TurnPinTo(spot - 0.1f);
    Click("lock_parent/lock");
    EXPECT_EQ(lock->GetTryState(), cLockMinigame::kTurning);
    float furthest = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            furthest = std::max(furthest, LockTurn());
            return Idle();
        },
        3.0f));
    EXPECT_GT(furthest, 0.05f);
    EXPECT_LT(furthest, 1.0f / 6.0f + 0.01f);
    EXPECT_LT(LockTurn(), 0.001f) << "turned back to its start";
    EXPECT_FALSE(lock->IsSolved());

    // Within 0.05 across the end of the turn: the lock turns a quarter and opens.
    TurnPinTo(spot + 0.04f - 1.0f);
    Click("lock_parent/lock");
    EXPECT_EQ(lock->GetTryState(), cLockMinigame::kOpening);
    ASSERT_TRUE(RunUntil([&] { return lock->IsSolved(); }, 2.0f));
    EXPECT_NEAR(LockTurn(), 0.25f, 0.02f);
    ASSERT_TRUE(RunUntilClosed(5.0f));
    EXPECT_EQ(lock->GetResult(), "win");

    // Reopened: the pin stands at its start again and a new sweet spot is hidden.
    lock->Show();
    EXPECT_EQ(lock->GetRotation(), 0.0f);
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(lock->IsSolved());
}

TEST_F(LockMinigame, TryingTenPositionsRoundTheCircleOpensIt) {
    // Every sweet spot lies within 0.05 of one of the ten tries; the program's generator
    // draws it from 0..1, so most tries fail (with a wider generator every try would open).
    int failures = 0;
    for (const uint32_t seed : {101u, 4099u, 77777u}) {
        OpenSeeded(seed);
        for (int i = 0; i < 10 && !lock->IsSolved(); ++i) {
            const float t = 0.05f + 0.1f * float(i);
            TurnPinTo(t);
            Click("lock_parent/lock");
            if (lock->GetTryState() == cLockMinigame::kOpening) break;
            ++failures;
            ASSERT_TRUE(RunUntil([&] { return Idle(); }, 3.0f));
            EXPECT_GT(cLockMinigame::CircularDistance(t, spot), 0.045f);
        }
        ASSERT_TRUE(RunUntilClosed(5.0f)) << "seed " << seed << ", spot " << spot;
        EXPECT_EQ(lock->GetResult(), "win");
    }
    EXPECT_GT(failures, 3);
}

// The pin turns by the cursor's angle round its centre on the screen: a circle is one turn of
// the pin at any radius, a move out from the centre none, and the last move counts also when
// the release comes with it.
TEST_F(LockMinigame, ThePinFollowsTheCursorRoundItsCentre) {
    OpenSeeded(7);
    const Vec3 centre = ScreenPoint(Find("shpilka"));
    const auto at = [&](float radius, float turns) {
        const float phi = turns * 2.0f * std::numbers::pi_v<float>;
        return centre + Vec3(radius * std::cos(phi), radius * std::sin(phi), 0);
    };
    for (const float radius : {30.0f, 65.0f}) {
        const float start = lock->GetRotation();
        PressAt(at(radius, 0.0f));
        for (int i = 1; i <= 20; ++i) MoveTo(at(radius, float(i) / 20.0f * 0.75f));
        Release();
        EXPECT_NEAR(cLockMinigame::CircularDistance(lock->GetRotation(), WrapTurn(start + 0.75f, 1)),
                    0.0f, 0.002f)
            << "three quarters of a circle at " << radius;
    }
    const float before = lock->GetRotation();
    PressAt(centre + Vec3(20, -20, 0));
    MoveTo(centre + Vec3(40, -40, 0));
    MoveTo(centre + Vec3(65, -65, 0));
    Release();
    EXPECT_NEAR(lock->GetRotation(), before, 1e-4f) << "straight out from the centre";

    PressAt(at(60, 0.0f));
    MoveTo(at(60, 0.1f));
    ReleaseAt(at(60, 0.3f));
    EXPECT_FALSE(lock->IsDragging());
    EXPECT_NEAR(cLockMinigame::CircularDistance(lock->GetRotation(), WrapTurn(before + 0.3f, 1)),
                0.0f, 0.002f)
        << "the release's move counts";
}

TEST_F(LockMinigame, ClosingWhileDraggingEndsTheDrag) {
    OpenSeeded(5);
    const Vec3 centre = ScreenPoint(Find("shpilka"));
    PressAt(centre + Vec3(60, 0, 0));
    MoveTo(centre + Vec3(50, 30, 0));
    EXPECT_GT(lock->GetRotation(), 0.0f);
    Find("border/close")->RaiseEvent("on_click");
    Release();
    ASSERT_TRUE(RunUntilClosed(2.0f));
    EXPECT_EQ(lock->GetResult(), "");
    EXPECT_FALSE(lock->IsDragging());
}

}  // namespace
