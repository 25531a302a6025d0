// The game object over the sample game's data: what its configuration sets up, the overlay key
// of the cheat mode, and the start of a game from the main menu.
#include <string>

#include "core/config.h"
#include "core/text/text_manager.h"
#include "game/game_core.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/startup/startup_harness.h"
#include "platform/events.h"
#include "scene/cursor_manager.h"

namespace startup_test {
namespace {

// Each test builds its own cGameCore on top of the harness, feeds it the overlay key as platform
// events and moves it on by calling Update, so nothing happens between the steps a test writes
// out.
class GameCore : public StartupHarness {
protected:
    static void Key(platform::EventType type) { SendKey(type, cGameCore::kOverlayKey); }
    // The key goes down, one frame, then stays down for another.
    void HoldOverlayKey(cGameCore& game) {
        Key(platform::EventType::KeyDown);
        // The second frame runs with the key still held. If a held key toggled the overlay on
        // every frame, two frames would flip it twice and end where they began, and the callers'
        // checks would fail.
        game.Update(kFrame);
        game.Update(kFrame);
    }
    // The release gets a frame of its own, so that the game sees the key up before a test presses
    // it again.
    void ReleaseOverlayKey(cGameCore& game) {
        Key(platform::EventType::KeyUp);
        game.Update(kFrame);
    }
};

TEST_F(GameCore, ItsConfigurationLoadsTheTextsAndShowsTheDrawnArrow) {
    cGameCore game;
    EXPECT_EQ(cTextManager::Instance()->GetText("game_title"), u"Lantern Hill");
    cCursorManager* cursors = cCursorManager::Instance();
    EXPECT_FALSE(cursors->IsHardwareMode());
    EXPECT_TRUE(cursors->IsVisible());
    EXPECT_EQ(cursors->GetCurrentName(), "cursor");
    EXPECT_NE(cursors->GetCurrentModel(), nullptr);
    EXPECT_FLOAT_EQ(cursors->GetCurrentHotspot().x, 16.0f);
}

TEST_F(GameCore, OnlyTheLowQualitySizeUsesTheSystemCursors) {
    struct Size {
        const char* width;
        const char* height;
        bool hardware;
    };
    // The two mixed pairs, 800x768 and 1024x600, show that width and height must both match:
    // neither 800 nor 600 alone brings the system cursors.
    for (const Size& size : {Size{"800", "600", true}, Size{"1024", "768", false},
                             Size{"800", "768", false}, Size{"1024", "600", false}}) {
        cConfig::Instance()->SetValue("video.width", size.width);
        cConfig::Instance()->SetValue("video.height", size.height);
        // The size has to be in the configuration before the game is made, as the cursor mode is
        // checked right after construction without a single frame. Each game is gone before the
        // next size is set.
        cGameCore game;
        EXPECT_EQ(cCursorManager::Instance()->IsHardwareMode(), size.hardware)
            << size.width << "x" << size.height;
    }
}

TEST_F(GameCore, TheOverlayKeyWorksInCheatModeOnlyAndOncePerPress) {
    cGameCore game;
    HoldOverlayKey(game);
    EXPECT_FALSE(game.IsOverlayShown());
    ReleaseOverlayKey(game);

    // Cheat mode comes on only after the first press has been released, so the press that was
    // ignored cannot be what shows the overlay.
    SetCheatMode(true);
    HoldOverlayKey(game);
    EXPECT_TRUE(game.IsOverlayShown());
    ReleaseOverlayKey(game);
    EXPECT_TRUE(game.IsOverlayShown());
    HoldOverlayKey(game);
    EXPECT_FALSE(game.IsOverlayShown());
}

TEST_F(GameCore, TheFrameDrawsTheOverlayOnlyWhileItIsShown) {
    cGameCore game;
    game.Render();
    const int presents = Graphics().device().PresentCount();
    EXPECT_GT(presents, 0);
    SetCheatMode(true);
    // Clearing the calls before each render makes the count cover that one frame. The plain count
    // is taken with cheat mode already on, which leaves the overlay as the difference between the
    // two frames.
    Graphics().device().ClearCalls();
    game.Render();
    const size_t plain = Graphics().device().Calls().size();
    HoldOverlayKey(game);
    Graphics().device().ClearCalls();
    game.Render();
    EXPECT_GT(Graphics().device().Calls().size(), plain);
}

TEST_F(GameCore, AStartRequestedAfterTheEndBeginsANewGame) {
    cGameCore game;
    // A fatal failure inside a helper only returns from the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(SelectPlayer("Ada"));
    cGameProgress* progress = cGameProgress::GetCurrent();
    ASSERT_NE(progress, nullptr);
    progress->savedLocation = "location3";
    progress->restartRequested = true;

    // Ignored while a location is being loaded.
    Game().loading = true;
    // The refused call must leave the request standing, because the same request is what the
    // second call acts on once loading is over.
    game.OnGameStart(nullptr);
    EXPECT_TRUE(progress->restartRequested);
    Game().loading = false;

    game.OnGameStart(nullptr);
    EXPECT_FALSE(progress->restartRequested);
    EXPECT_EQ(progress->savedLocation, "");
    EXPECT_EQ(progress->gamesStarted, 1);
}

}  // namespace
}  // namespace startup_test
