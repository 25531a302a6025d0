// The minigame base beside the game panel and the dialog manager: the hint and the objective
// line are off while a game is open, clicks the panel takes never close the game, and the
// need-code dialogue takes the game out of input until it is over, standing under the game's
// own line.
#include "game/minigames/support/minigame_harness.h"
#include "game/panel/game_panel.h"
#include "game/windows/dialog_manager.h"
#include "graphics/math/bounding_box.h"
#include "scene/modal_window.h"
#include "scene/scene_manager.h"
#include "scene/window.h"
#include "shell/shell_scene.h"

namespace {

class MinigameBesidePanel : public MinigameHarness {
protected:
    MinigameBesidePanel() {
        panel = new cGamePanel(nullptr);
        panel->SetParent(Root(), false);
        panel->Show();
        page = new cWindow("effect", Root(), false);
        ApplySceneResource(*page, "page_rotate");
        page->Show();
        dialogs = new cDialogManager(page);
        dialogs->Show();
        EXPECT_TRUE(RunUntil([&] { return panel->GetState() == cWindow::kWorking; }));
        game = Open("phone");
        EXPECT_TRUE(RunUntilPlayable());
    }

    cGamePanel* panel = nullptr;
    cWindow* page = nullptr;
    cDialogManager* dialogs = nullptr;
    cMinigame* game = nullptr;
};

TEST_F(MinigameBesidePanel, TheHintAndAimLineAreOffWhileAGameIsOpenAndItsButtonNeverClosesIt) {
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(panel->IsHintEnabled());
    // The objective line would stand inside the game's frame.
    cSceneObject* aimLine = panel->FindChild("text_aim");
    ASSERT_NE(aimLine, nullptr);
    EXPECT_FALSE(aimLine->IsVisible());
    // The lower part of the hint button lies below the frame (which ends at y 714).
    const Vec3 hint = ScreenPoint(panel->GetHintButton()) + Vec3(0, 25, 0);
    ASSERT_GT(hint.y, 714.0f);
    ClickAt(hint);
    RunFor(0.2f);
    EXPECT_FALSE(game->IsClosing()) << "a click on the hint button belongs to the panel";
    cSceneObject* menu = panel->FindChild("menu_button");
    ASSERT_NE(menu, nullptr);
    const Vec3 onPanel = ScreenPoint(menu) + Vec3(0, 20, 0);
    ClickAt(onPanel);
    RunFor(0.2f);
    EXPECT_FALSE(game->IsClosing()) << "a click on the panel belongs to the panel";
    ClickAt({30, 30, 0});
    // While the frame fades out the line stays away from it.
    ASSERT_TRUE(RunUntil([&] { return game->GetState() == cWindow::kDisappear; }));
    Frame();
    EXPECT_FALSE(aimLine->IsVisible());
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(game->GetResult(), "");
    EXPECT_TRUE(panel->IsHintEnabled());
    EXPECT_TRUE(aimLine->IsVisible());
}

// A window that opens in front of the game (a box the game asks) takes the clicks that would
// otherwise close the game from outside its frame.
TEST_F(MinigameBesidePanel, AWindowInFrontTakesTheClicksOutsideTheFrame) {
    ASSERT_NE(game, nullptr);
    auto* box = new cModalWindow("box", Root(), false);
    box->Show();
    ClickAt({30, 30, 0});
    RunFor(0.2f);
    EXPECT_FALSE(game->IsClosing());
    box->Hide();
    ClickAt({30, 30, 0});
    EXPECT_TRUE(RunUntilClosed());
}

TEST_F(MinigameBesidePanel, TheNeedCodeDialogueTakesTheGameOutOfInputUntilItEnds) {
    ASSERT_NE(game, nullptr);
    game->ShowNeedCodePhrase("location1", "");
    Step();
    ASSERT_TRUE(dialogs->IsBusy());
    // The remark leaves the game's own line in sight.
    RunFor(0.5f);
    const BoundingBox line = WorldBox(*Find("border/description"));
    int speakers = 0;
    for (const char* name : {"heroine", "keeper"}) {
        cWindow* speaker = dialogs->GetSpeaker(name);
        if (!speaker || !speaker->IsVisible()) continue;
        ++speakers;
        for (const char* part : {"portrait", "cloud/cloud_bg"}) {
            EXPECT_FALSE(Overlap(WorldBox(*Child(speaker, part)), line))
                << name << "'s " << part << " covers the game's line";
        }
    }
    EXPECT_GT(speakers, 0);
    EXPECT_FALSE(game->IsEnabled());
    EXPECT_NE(cSceneManager::Instance()->GetModalObject(), game);
    ClickAt({30, 30, 0});
    EXPECT_FALSE(game->IsClosing()) << "no outside click while the dialogue runs";
    for (int click = 0; click < 20 && dialogs->IsBusy(); ++click) {
        RunFor(0.5f);
        ClickAt({512, 384, 0});
    }
    ASSERT_TRUE(RunUntil([&] { return !dialogs->IsBusy(); }));
    Step();
    EXPECT_TRUE(game->IsEnabled());
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), game);
    EXPECT_TRUE(game->IsVisible());
}

}  // namespace
