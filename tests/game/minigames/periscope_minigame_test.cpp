// The periscope game played with real clicks on its buttons: the whole route wins, wrong steps
// turn the signal red once and must be undone, the centre button brings the marker home, the
// grid's edges stop it, and a solved game takes no more steps.
#include "game/minigames/periscope_minigame.h"

#include <utility>
#include <vector>

#include "game/minigames/support/minigame_harness.h"
#include "scene/window.h"

namespace {

// Drives the marker over a grid by clicking the game's buttons and compares its cell, step index,
// signal and place on the screen with a 30-cell route. The fixture opens the game and notes where
// the marker rests, and later positions are measured from there. ButtonToward turns two
// neighbouring route cells into a button, and Press clicks it and waits the step out. The tests
// use a bare Click where they must look while a step is still running, or where no step may start.
constexpr float kCell = 60.0f;

// The sample route, (row, column).
const std::vector<std::pair<int, int>> kRoute = {
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}, {2, 4}, {2, 3},
    {2, 2}, {2, 1}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5},
    {5, 5}, {6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1}, {6, 0}, {7, 0}, {7, 1}, {7, 2}};

// Expects neighbouring cells: the row is compared first, and equal cells would fall through to the
// left button. The up button raises the row, so (1, 5) to (2, 5) gives button_up and (2, 5) to (2,
// 4) gives button_left.
const char* ButtonToward(const std::pair<int, int>& from, const std::pair<int, int>& to) {
    if (to.first > from.first) return "button_up";
    if (to.first < from.first) return "button_down";
    return to.second > from.second ? "button_right" : "button_left";
}

class PeriscopeMinigame : public MinigameHarness {
protected:
    PeriscopeMinigame() {
        // Watched before the game opens, so the counts also cover the opening itself.
        Sounds().Watch({"moving9loc", "victory"});
        game = dynamic_cast<cPeriscopeMinigame*>(Open("periscope"));
        if (game)
            RunUntil([&] { return game->GetState() == cWindow::kWorking && !game->IsAnimating(); });
        // Read only after the opening animation has ended, because ExpectMarkerAt adds its offsets
        // to this point.
        if (game) start = Marker();
    }

    Vec3 Marker() { return Find("esb")->GetTransform().GetWorld().Translation(); }

    // One press of the button, then frames until the step has ended.
    void Press(const char* button) {
        Click(button);
        // Waits for both kinds of movement, so the next press is not lost to a step or a centring
        // under way. A failed assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(RunUntil([&] { return !game->IsMoving() && !game->IsCentring(); }, 2.0f));
    }

    bool SignalPlays(const char* clip) {
        return Find("signal")->GetMotionController().IsMotionPlaying(clip);
    }

    // Cells are 60 units apart, with columns along x and rows along y: (7, 2) is expected at
    // start.x + 120 and start.y + 420, at an unchanged depth.
    void ExpectMarkerAt(int row, int column) {
        Step();
        EXPECT_NEAR(Marker().x, start.x + kCell * float(column), 0.01f);
        EXPECT_NEAR(Marker().y, start.y + kCell * float(row), 0.01f);
        EXPECT_NEAR(Marker().z, start.z, 0.01f);
    }

    cPeriscopeMinigame* game = nullptr;
    Vec3 start;
};

TEST_F(PeriscopeMinigame, FollowingTheWholeRouteWinsAndTheSolvedGameTakesNoMoreSteps) {
    ASSERT_NE(game, nullptr);
    EXPECT_NEAR(start.z, -530.0f, 0.01f) << "the marker lies in the game's plane";
    for (size_t i = 1; i < kRoute.size(); ++i) {
        Press(ButtonToward(kRoute[i - 1], kRoute[i]));
        ASSERT_EQ(game->GetStepIndex(), int(i));
        ASSERT_FALSE(game->IsOffRoute());
        // The route has 30 cells, so this is true only at i = 29, on arrival at (7, 2), and false
        // on the 28 steps before it.
        EXPECT_EQ(game->IsSolved(), i + 1 == kRoute.size());
    }
    EXPECT_EQ(Sounds().Count("moving9loc"), int(kRoute.size()) - 1);
    ExpectMarkerAt(7, 2);
    EXPECT_FALSE(Find("esb/window")->IsVisible()) << "the window closes on the last cell";
    EXPECT_EQ(Sounds().Count("victory"), 1);

    // Further presses after the win change nothing: the step index stays on the route.
    Click("button_right");
    // One step to the right would have made the column 3, so the 2 below shows that the press was
    // refused.
    Click("button_up");
    EXPECT_EQ(game->GetStepIndex(), int(kRoute.size()) - 1);
    EXPECT_EQ(game->GetColumn(), 2);
    EXPECT_FALSE(game->IsMoving());
    ASSERT_TRUE(RunUntilClosed(4.0f));
    EXPECT_EQ(game->GetResult(), "win");

    // Reopened, the marker is home with its window open.
    game->Show();
    ASSERT_TRUE(RunUntil([&] { return game->GetState() == cWindow::kWorking; }));
    EXPECT_EQ(game->GetStepIndex(), 0);
    EXPECT_EQ(game->GetRow(), 0);
    EXPECT_EQ(game->GetColumn(), 0);
    EXPECT_TRUE(Find("esb/window")->IsVisible());
    ExpectMarkerAt(0, 0);
    // An accepted step shows that reopening cleared the solved state as well as the position.
    Press("button_right");
    EXPECT_EQ(game->GetStepIndex(), 1);
    ExpectMarkerAt(0, 1);
}

TEST_F(PeriscopeMinigame, TheGridsEdgeStopsTheMarkerSilently) {
    ASSERT_NE(game, nullptr);
    // From (0, 0) these two would lead to column -1 and row -1.
    Click("button_left");
    Click("button_down");
    EXPECT_FALSE(game->IsMoving());
    EXPECT_FALSE(Find("esb")->GetMotionController().IsMotionPlaying("left"));
    EXPECT_EQ(Sounds().Count("moving9loc"), 0);
    EXPECT_EQ(game->GetColumn(), 0);
    EXPECT_EQ(game->GetRow(), 0);
    EXPECT_FALSE(game->IsOffRoute());
}

TEST_F(PeriscopeMinigame, WrongStepsShowRedOnceAndOnlyTheWayBackClearsThem) {
    ASSERT_NE(game, nullptr);
    Press("button_right");  // (0, 1): on the route
    // A bare Click, since the signal and the index have to change as the step begins, not when it
    // ends.
    Click("button_up");     // (1, 1): off it
    EXPECT_TRUE(SignalPlays("red"));
    EXPECT_TRUE(game->IsOffRoute());
    EXPECT_EQ(game->GetStepIndex(), 1) << "back to the last cell reached";
    ASSERT_TRUE(RunUntil([&] { return !game->IsMoving(); }, 2.0f));
    Click("button_up");  // (2, 1): still off
    EXPECT_FALSE(SignalPlays("red")) << "red plays once";
    ASSERT_TRUE(RunUntil([&] { return !game->IsMoving(); }, 2.0f));
    Press("button_down");  // (1, 1): still off
    EXPECT_TRUE(game->IsOffRoute());
    // Leaving the route at (0, 1) makes that very cell the one to return to; (1, 1) on the way
    // does not count.
    Click("button_down");  // (0, 1): the last cell reached
    EXPECT_TRUE(SignalPlays("green"));
    EXPECT_FALSE(game->IsOffRoute());
    ASSERT_TRUE(RunUntil([&] { return !game->IsMoving(); }, 2.0f));
    Press("button_right");
    EXPECT_EQ(game->GetStepIndex(), 2);
    ExpectMarkerAt(0, 2);
}

TEST_F(PeriscopeMinigame, TheCentreButtonBringsTheMarkerHomeButNotDuringAStep) {
    ASSERT_NE(game, nullptr);
    // Seven steps end on (2, 5), the eighth cell, with step index 7.
    for (size_t i = 1; i <= 7; ++i) Press(ButtonToward(kRoute[i - 1], kRoute[i]));
    Click("button_left");  // (2, 4) along the route, still moving
    ASSERT_TRUE(game->IsMoving());
    Click("button_center");
    EXPECT_FALSE(game->IsCentring()) << "ignored during a step";
    // The index already counts the step to (2, 4) that the centre button could not interrupt.
    EXPECT_EQ(game->GetStepIndex(), 8);
    ASSERT_TRUE(RunUntil([&] { return !game->IsMoving(); }, 2.0f));

    Click("button_center");
    EXPECT_TRUE(game->IsCentring());
    // The index drops to 0 when the centring starts, before the marker has arrived.
    EXPECT_EQ(game->GetStepIndex(), 0);
    ASSERT_TRUE(RunUntil([&] { return !game->IsCentring(); }, 2.0f));
    ExpectMarkerAt(0, 0);
    Press(ButtonToward(kRoute[0], kRoute[1]));
    EXPECT_EQ(game->GetStepIndex(), 1) << "the next correct step is the route's second cell";
    EXPECT_FALSE(game->IsOffRoute());
    ExpectMarkerAt(0, 1);
}

TEST_F(PeriscopeMinigame, TheLastCellReachedOffTheRouteDoesNotWin) {
    ASSERT_NE(game, nullptr);
    // The first press leaves the route at (1, 0). The marker then crosses (2, 0), which is a route
    // cell, but the last cell reached is still (0, 0), so it stays off the route up to (7, 2).
    for (int i = 0; i < 7; ++i) Press("button_up");
    Press("button_right");
    Press("button_right");
    EXPECT_EQ(game->GetRow(), 7);
    EXPECT_EQ(game->GetColumn(), 2);
    // Leaves time for a late win to show before the checks.
    RunFor(0.5f);
    EXPECT_FALSE(game->IsSolved());
    EXPECT_TRUE(game->IsOffRoute());
    EXPECT_TRUE(Find("esb/window")->IsVisible());
}

}  // namespace
