// The main menu's wiring over the sample game's scenes, built on the test's thread and handed
// over as the loading window does it: what the wired menu does that the loading window's and
// the location loader's tests do not reach: its sounds, the fade under its options window, the
// credits film made once, the menu forgotten when it goes, and a build stopped before its
// hand-over.
#include "game/startup/main_menu_wiring.h"

#include <functional>

#include "game/location/location_form.h"
#include "scene/cursor_manager.h"
#include "scene/scene_manager.h"
#include "shell/main_menu.h"
#include "shell/message_boxes.h"
#include "shell/options_menu.h"
#include "sound/sound_player.h"
#include "startup_harness.h"

namespace startup_test {
namespace {

// The count lives in a local static and so outlasts a single test; a test that reads it sets it to
// zero through the returned reference first.
int& BannerDeletions() {
    static int deletions = 0;
    return deletions;
}

void CountBannerDeletion(cSceneObject*) {
    ++BannerDeletions();
}

class MainMenuWiring : public StartupHarness {
protected:
    MainMenuWiring() : StartupHarness(false) {
        // The menu asks for a name as it is shown.
        CreateMessageBoxes();
    }

    // The order matters: Build makes the objects, QueueAttach runs with the scene locked, the
    // frame lets the queued objects join the scene, and only then does Publish(true) follow. The
    // lock covers just the queueing and is released before the frame.
    cMainMenu* BuildAndHandOver() {
        wiring.Build(onGame);
        cSceneManager* scene = cSceneManager::Instance();
        scene->Lock();
        wiring.QueueAttach(*scene);
        scene->Unlock();
        Frame();
        wiring.Publish(true);
        return wiring.GetMenu();
    }

    // Looks at direct children only. FindChild hands back a single match and could not show a
    // duplicate.
    static size_t CountOf(const std::string& name, cSceneObject* parent) {
        size_t count = 0;
        for (cSceneObject* child : parent->GetChildren().GetList()) {
            if (child->GetName() == name) ++count;
        }
        return count;
    }

    cMainMenuWiring wiring;
    // Nothing is bound to it, so a start click in these tests has no game behind it.
    cSceneObject::EventDelegate onGame;
};

TEST_F(MainMenuWiring, TheMenuPlaysTheGamesSoundsAsItShowsOpensItsOptionsStartsAndGoes) {
    cMainMenu* menu = BuildAndHandOver();
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* sound;
    };
    // The steps share one menu and run in this order, each from the state the last one left.
    const Step steps[] = {
        {"shown", [this] { wiring.ShowFirst(); }, "mainmenuappear"},
        {"options", [menu] { menu->OnOptionsClicked(nullptr); }, "menu_appear"},
        {"start", [menu] { menu->OnStartClicked(menu); }, "game_start"},
        {"hidden", [menu] { menu->Hide(); }, "journal_page"},
    };
    // No frame runs between the act and the check, so each sound has to start within the call
    // itself. Earlier sounds are not stopped, so a step proves its own sound and not the silence
    // of the others.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_TRUE(cSoundPlayer::Instance()->IsPlaying(cSoundPlayer::Handle(step.sound)));
    }
    cSoundPlayer::Instance()->StopAll();
}

TEST_F(MainMenuWiring, TheOptionsWindowFadesTheMenuOutAndClosingItFadesTheMenuBackIn) {
    cMainMenu* menu = BuildAndHandOver();
    wiring.ShowFirst();
    menu->OnOptionsClicked(nullptr);
    EXPECT_TRUE(menu->GetMotionController().IsMotionPlaying("fade_out"));
    cOptionsMenu* options = menu->GetOptionsMenu();
    // The close click waits until the options window has finished appearing; the fade back may
    // then start some frames later, hence the second wait.
    ASSERT_TRUE(RunUntil([options] { return options->GetState() == cWindow::kWorking; }, 2.0f));
    options->FindChildByPath("window_options/close")->RaiseEvent("on_click");
    ASSERT_TRUE(
        RunUntil([menu] { return menu->GetMotionController().IsMotionPlaying("fade_in"); }, 2.0f));
}

TEST_F(MainMenuWiring, TheCreditsFilmIsMadeOnceAndMadeAgainOnceItHasGone) {
    cMainMenu* menu = BuildAndHandOver();
    cSceneObject* label = menu->FindChildByPath("main_menu_back/text_profile_select");
    ASSERT_NE(label, nullptr);
    label->RaiseEvent("on_click");
    cSceneObject* credits = Root()->FindChild("credits");
    ASSERT_NE(credits, nullptr);
    label->RaiseEvent("on_click");
    // The count rules out a second film beside the first, and the pointer check below rules out a
    // replacement.
    EXPECT_EQ(CountOf("credits", Root()), 1u);
    EXPECT_EQ(Root()->FindChild("credits"), credits);

    cSceneManager::Instance()->DeleteLater(credits);
    // DeleteLater needs this frame to take effect. The old pointer is dead afterwards, so the new
    // film is looked up by name.
    Frame();
    label->RaiseEvent("on_click");
    ASSERT_EQ(CountOf("credits", Root()), 1u);
    EXPECT_TRUE(Root()->FindChild("credits")->IsVisible());
}

TEST_F(MainMenuWiring, AMenuThatGoesIsForgottenAndLeavingAGameThenOnlyRestoresTheCursor) {
    cMainMenu* menu = BuildAndHandOver();
    EXPECT_EQ(g_mainMenu, menu);
    // The menu goes with its background, so the local pointer must not be used after the frame.
    cSceneManager::Instance()->DeleteLater(menu->GetBackground());
    Frame();
    EXPECT_EQ(g_mainMenu, nullptr);
    // A cursor other than the expected one is set first; otherwise the last check would pass even
    // if nothing were restored.
    cCursorManager::Instance()->SetCursor("lens");
    cLocationForm::ReturnToMainMenu(true);
    EXPECT_EQ(cCursorManager::Instance()->GetCurrentName(), "cursor");
}

TEST_F(MainMenuWiring, AStoppedBuildDropsTheTitleBannerItHasNotQueued) {
    wiring.Build(onGame);
    cSceneObject* banner = wiring.GetBanner();
    ASSERT_NE(banner, nullptr);
    BannerDeletions() = 0;
    banner->SetEvent("on_delete", MakeDelegate(&CountBannerDeletion));
    wiring.DropUnqueued();
    Frame();
    // The menu still reaches the root although QueueAttach was not called here; only the banner is
    // dropped. One deletion means it was neither leaked nor deleted twice.
    ASSERT_EQ(wiring.GetMenu()->GetBackground()->GetParent(), Root());
    EXPECT_EQ(wiring.GetMenu()->FindChild("appear"), nullptr);
    EXPECT_EQ(BannerDeletions(), 1);
    EXPECT_EQ(wiring.GetBanner(), nullptr);
}

}  // namespace
}  // namespace startup_test
