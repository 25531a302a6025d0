// The courtyard's own games played where the sample game opens them: each opens from its
// object, is played with real input, and its win runs the script's "win" branch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/location/location_form.h"
#include "game/minigames/hammer_minigame.h"
#include "game/minigames/minigame.h"
#include "game/minigames/support/courtyard_fixture.h"
#include "scene/window.h"

namespace {

// `object` names the scene object whose click opens the game; `key` is both the name the game is
// found by in the location and the choice of how PlayGame plays it.
struct CourtyardGame {
    const char* object;
    const char* key;
};

class GamesFromCourtyard : public game_testing::CourtyardFixture,
                           public testing::WithParamInterface<CourtyardGame> {
protected:
    // Clicks the object and lets its clips run out.
    void Play(cMinigame* game, const std::string& path) {
        // The path is looked up from the game itself, not from the location, so each call names a
        // part relative to the game's root.
        ClickOn(game->FindChildByPath(path));
        ASSERT_TRUE(RunUntil([&] { return !game->IsAnimating(); }, 3.0f)) << path;
    }

    void PlayStatue(cMinigame* game) {
        for (const char* part :
             {"1_pero", "2_pero", "3_pero", "4_pero", "5_pero", "head", "l_arm", "r_arm"}) {
            Play(game, std::string("body/") + part);
        }
    }

    // The left button held at the object's place for that many frames.
    void Hold(const cSceneObject* object, int frames) {
        // The translation of the world matrix (_41, _42) is the point pressed.
        const Matrix& world = object->GetTransform().GetWorld();
        PressAt(world._41, world._42);
        // Counting starts at 1 because the press stands for the first frame of the hold.
        for (int i = 1; i < frames; ++i) Frame();
        ReleaseAt(world._41, world._42);
    }

    void PlayHammer(cMinigame* game) {
        auto* hammer = dynamic_cast<cHammerMinigame*>(game);
        ASSERT_NE(hammer, nullptr);
        for (int strike = 0; strike < cHammerMinigame::kStrikesToWin; ++strike) {
            ASSERT_TRUE(
                RunUntil([&] { return hammer->IsReady() && !hammer->IsAnimating(); }, 3.0f));
            // Every strike so far was good, so `strike` equals the good strikes TimeScale expects.
            // The game's time quickens with them, and the hold needs fewer frames.
            const float perFrame = kFrame * cHammerMinigame::TimeScale(strike);
            // 0.375 s of game time lies inside the good range of 0.2 to 0.55 s. With a frame of
            // 1/60 s, the first strike at scale 0.8 takes 28 frames and the seventh at 2.8 takes
            // 8.
            Hold(game->FindChild("stone"), int(std::lround(0.375f / perFrame)));
            EXPECT_EQ(hammer->GetGoodStrikes(), strike + 1);
        }
    }

    void PlayGlass(cMinigame* game) {
        // One shard breaks its whole ring, and only the next ring in order breaks, so the first
        // shard of each is enough.
        for (int ring = 1; ring <= 9; ++ring) Play(game, "shard_" + std::to_string(ring) + "_1");
    }

    void PlayGame(cMinigame* game) {
        // A key without a branch here plays nothing, and the test then fails waiting for the game
        // to close.
        const std::string key = GetParam().key;
        if (key == "statue") PlayStatue(game);
        if (key == "hammer") PlayHammer(game);
        if (key == "glass") PlayGlass(game);
    }
};

TEST_P(GamesFromCourtyard, WinningRunsTheScriptsWinBranch) {
    cLocationForm* location = ShowCourtyard();
    auto* game = dynamic_cast<cMinigame*>(location->FindChild(GetParam().key));
    ASSERT_NE(game, nullptr) << "the script made the game when it was read";
    cSceneObject* object = location->FindChild(GetParam().object);
    ASSERT_NE(object, nullptr);
    ClickOn(object);
    ASSERT_TRUE(
        RunUntil([&] { return game->GetState() == cWindow::kWorking && !game->IsAnimating(); }));
    // Being in the working state is not enough: the opening input lock has to run out before the
    // first click counts.
    RunFor(cMinigame::kInputLockSeconds);
    PlayGame(game);
    ASSERT_TRUE(RunUntil([&] { return !game->IsVisible(); }, 10.0f));
    EXPECT_EQ(game->GetResult(), "win");
    // The script's branch shows itself from outside by disabling the object that opened the game.
    EXPECT_TRUE(RunUntil([&] { return !object->IsEnabled(); }, 5.0f)) << "the win branch ran";
}

INSTANTIATE_TEST_SUITE_P(Courtyard, GamesFromCourtyard,
                         testing::Values(CourtyardGame{"garden_statue", "statue"},
                                         CourtyardGame{"curio_stone", "hammer"},
                                         CourtyardGame{"curio_pane", "glass"}),
                         [](const testing::TestParamInfo<CourtyardGame>& info) {
                             // The key becomes the test name's suffix, so it must be unique and
                             // hold only letters, digits or underscores.
                             return std::string(info.param.key);
                         });

}  // namespace
