// The workshop played from its start to the door of the observatory: the comic, the lantern's
// light on the cursor in the dark, the arrow on the fuse box, the power, the picture search,
// the gears into the machine, the keypad; the desk zoom and the telephone.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/location/location_form.h"
#include "game/minigames/minigame.h"
#include "game/panel/game_panel.h"
#include "game/panel/help_manager.h"
#include "game/panel/inventory_cell.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/dialog_manager.h"
#include "sound/sound_player.h"
#include "story_harness.h"

namespace {

using game_testing::StoryHarness;

bool IsPlaying(const char* sound) {
    return cSoundPlayer::Instance()->IsPlaying(cSoundPlayer::Handle(sound));
}

class WorkshopStory : public StoryHarness {
protected:
    // The workshop shown, its comic closed and the dark reached (the callers mark the fuse
    // box's arrow as seen, which would otherwise wait for its click first).
    cLocationForm* Arrive() {
        cLocationForm* location = Open("location2");
        cSceneObject* comic = location->FindChild("comic_workshop");
        EXPECT_NE(comic, nullptr);
        EXPECT_TRUE(comic && comic->IsVisible()) << "the comic opens once the workshop shows";
        EXPECT_TRUE(ClickUntilClosed(comic));
        EXPECT_TRUE(RunUntilState(location, "dark"));
        return location;
    }

    // From the dark to the state "work": the fuse box won and the four parts found.
    cLocationForm* PowerAndSearch() {
        SkipHelp("tut_fuse");
        cLocationForm* location = Arrive();
        Click(location, "fuse_box");
        WinOpenedGame(location);
        EXPECT_TRUE(RunUntilSearching());
        for (const char* part : {"spring", "bolt", "valve_wheel", "gauge"}) Click(location, part);
        EXPECT_TRUE(RunUntilState(location, "work"));
        return location;
    }
};

TEST_F(WorkshopStory, ThePowerComesBackAtTheFuseBoxOfTheDarkWorkshop) {
    cLocationForm* location = Open("location2");
    EXPECT_EQ(cLocationForm::Current(), location);
    cGameProgress* progress = cGameProgress::GetCurrent();
    EXPECT_EQ(progress->currentMusic, "track02");
    EXPECT_TRUE(panel->IsVisible());
    cSceneObject* comic = location->FindChild("comic_workshop");
    ASSERT_NE(comic, nullptr);
    ASSERT_TRUE(comic->IsVisible());
    EXPECT_EQ(location->GetStateName(), "arrive") << "the script waits for the comic";
    ASSERT_TRUE(ClickUntilClosed(comic));
    ASSERT_TRUE(RunUntil([&] { return help->IsActive(); }));
    EXPECT_EQ(AimState("restore_power"), 1);

    // Only the fuse box and the desk are seen, by the light that follows the cursor.
    for (const char* name : {"machine", "telephone", "blackboard", "keypad_door", "organ_pipes"}) {
        EXPECT_FALSE(Object(location, name)->IsVisible()) << name;
    }
    EXPECT_TRUE(Object(location, "fuse_box")->IsVisible());
    EXPECT_TRUE(Object(location, "desk")->IsVisible());
    EXPECT_EQ(progress->cursorObjects, std::vector<std::string>{"lantern_light"});
    cSceneObject* light = Object(location, "lantern_light");
    MoveTo(300, 420);
    Frame();
    EXPECT_FLOAT_EQ(light->GetTransform().GetWorld().Translation().x, 300.0f);
    EXPECT_FLOAT_EQ(light->GetTransform().GetWorld().Translation().y, 420.0f);

    // The arrow points at the fuse box and takes only a click there; that one click also
    // takes the script on to the dark, where it opens the fuse box's board.
    EXPECT_TRUE(help->GetArrow("lt")->IsVisible());
    RunFor(0.5f);
    Click(location, "desk");
    EXPECT_TRUE(help->IsActive());
    EXPECT_EQ(location->GetOpenZoom(), nullptr);
    EXPECT_EQ(location->GetStateName(), "arrive");
    Click(location, "fuse_box");
    EXPECT_FALSE(help->IsActive());
    EXPECT_EQ(location->GetStateName(), "dark");
    WinOpenedGame(location);

    ASSERT_TRUE(RunUntilState(location, "lit"));
    EXPECT_TRUE(progress->cursorObjects.empty());
    EXPECT_FALSE(light->IsVisible());
    for (const char* name : {"machine", "telephone", "blackboard", "keypad_door"}) {
        EXPECT_TRUE(Object(location, name)->IsVisible()) << name;
    }
    EXPECT_FALSE(Object(location, "gear_slot")->IsVisible());
    EXPECT_FALSE(Object(location, "door_open")->IsVisible());
    EXPECT_TRUE(IsPlaying("machine_hum"));
    EXPECT_EQ(AimState("restore_power"), 2);
    EXPECT_EQ(AimState("fix_machine"), 1);
    EXPECT_EQ(AimState("open_door"), 1);
}

// A player who tries the keypad door before the machine runs is told why it stays shut.
TEST_F(WorkshopStory, TheKeypadDoorBeforeTheMachineSaysWhyItStaysShut) {
    auto* dialogs = new cDialogManager(dynamic_cast<cWindow*>(Root()->FindChild("effect")));
    dialogs->Show();
    cLocationForm* location = PowerAndSearch();
    ASSERT_FALSE(dialogs->IsBusy());
    Click(location, "keypad_door");
    EXPECT_TRUE(IsPlaying("locked"));
    EXPECT_TRUE(RunUntil([&] { return dialogs->IsBusy(); }, 1.0f)) << "a line beside the sound";
    EXPECT_EQ(OpenGame(location), nullptr);
}

// So is one who tries the machine before its gears are in.
TEST_F(WorkshopStory, TheMachineWithoutItsGearsSaysWhyItStaysShut) {
    auto* dialogs = new cDialogManager(dynamic_cast<cWindow*>(Root()->FindChild("effect")));
    dialogs->Show();
    cLocationForm* location = PowerAndSearch();
    ASSERT_FALSE(Object(location, "gear_slot")->IsVisible());
    ASSERT_FALSE(dialogs->IsBusy());
    Click(location, "machine");
    EXPECT_TRUE(IsPlaying("nope"));
    EXPECT_TRUE(RunUntil([&] { return dialogs->IsBusy(); }, 1.0f)) << "a line beside the sound";
    EXPECT_EQ(OpenGame(location), nullptr);
}

TEST_F(WorkshopStory, ThePictureSearchGivesTheGearsAndTheMachineOpensTheKeypad) {
    SkipHelp("tut_fuse");
    cLocationForm* location = Arrive();
    Click(location, "fuse_box");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntilSearching());
    // The list is the picture page: each picture stands for one part.
    cGameProgress* progress = cGameProgress::GetCurrent();
    EXPECT_EQ(progress->ispyListName, "l2_parts");
    EXPECT_EQ(location->GetNeededCount(), 4);
    EXPECT_EQ(location->GetSearchList().size(), 4u);
    // Before a find the page shows what to look for, the faded picture of each part; a find
    // puts the part's own picture over it.
    cSceneObject* page = panel->FindChildByPath("diary/l2_parts");
    ASSERT_NE(page, nullptr);
    const auto shown = [&](const std::string& name) {
        const cSceneObject* picture = page->FindChild(name);
        return picture && picture->IsVisible() && page->IsVisible();
    };
    for (const char* part : {"spring", "bolt", "valve_wheel", "gauge"}) {
        EXPECT_TRUE(shown(std::string(part) + "_hint")) << part;
        EXPECT_FALSE(shown(part)) << part;
    }
    for (const char* part : {"spring", "bolt", "valve_wheel", "gauge"}) {
        Click(location, part);
        EXPECT_FALSE(Object(location, part)->IsEnabled()) << part;
        ASSERT_TRUE(RunUntil([&] { return shown(part); }, 2.0f)) << part;
    }
    ASSERT_TRUE(RunUntilState(location, "work"));
    EXPECT_FALSE(Game().ispyMode);
    ASSERT_TRUE(RunUntil([&] { return panel->HasItem("gear", 2) && !panel->IsItemFlying(); }));

    // The keypad stays locked while the machine stands still.
    Click(location, "keypad_door");
    EXPECT_TRUE(IsPlaying("locked"));
    EXPECT_EQ(OpenGame(location), nullptr);

    // Both gears go into the machine from the cursor.
    cInventoryCell* gears = panel->FindCell("gear");
    ASSERT_NE(gears, nullptr);
    ClickOn(gears);
    ASSERT_EQ(panel->GetCursorItemName(), "gear");
    Click(location, "machine");
    ASSERT_TRUE(RunUntil([&] { return Object(location, "gear_slot")->IsVisible(); }));
    EXPECT_FALSE(panel->HasItem("gear", 0));

    Click(location, "machine");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntil([&] { return Object(location, "gears")->IsEnabled(); }));
    EXPECT_TRUE(Object(location, "gears")->GetMotionController().IsMotionPlaying("gears_turn"));
    EXPECT_EQ(AimState("fix_machine"), 2);
    RunFor(3.0f);
    EXPECT_TRUE(Object(location, "gears")->GetMotionController().IsMotionPlaying("gears_turn"))
        << "the gears keep turning";

    // The keypad's code is on the blackboard (high on the wall, where the closed list page
    // must not lie); entered, the door opens onto the observatory.
    Click(location, "blackboard");
    EXPECT_TRUE(IsPlaying("chalk"));
    Click(location, "keypad_door");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntil([] { return Game().nextLocationName == "location3"; }));
    // A stopped sound leaves the player's list with the next frame.
    Frame();
    EXPECT_TRUE(Game().quickSwitch);
    EXPECT_TRUE(Object(location, "door_open")->IsVisible());
    EXPECT_FALSE(Object(location, "gears")->GetMotionController().IsMotionPlaying("gears_turn"));
    EXPECT_FALSE(IsPlaying("machine_hum"));
    const std::vector<std::string>& looping = progress->loopingSounds;
    EXPECT_EQ(std::find(looping.begin(), looping.end(), "machine_hum"), looping.end());
    EXPECT_EQ(AimState("open_door"), 2);
}

// Left for the main menu from the panel and played again: the panel hides with the
// location and shows again over the restored one, with the workshop's clothes.
TEST_F(WorkshopStory, ARestoredDarkWorkshopPutsTheLightBackOnTheCursor) {
    SkipHelp("tut_fuse");
    Arrive();
    cSceneObject* lantern = panel->FindChildByPath("clothes/lantern_icon");
    ASSERT_NE(lantern, nullptr);
    EXPECT_TRUE(lantern->IsVisible());
    cLocationForm::ReturnToMainMenu(true);  // what the panel's "back to the main menu" does
    ASSERT_TRUE(RunUntil([] { return cLocationForm::Current() == nullptr; }));
    EXPECT_FALSE(panel->IsVisible());

    cLocationForm* location = Open("location2");
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(lantern->IsVisible());
    EXPECT_EQ(location->GetStateName(), "dark");
    EXPECT_FALSE(location->FindChild("comic_workshop")->IsVisible())
        << "the comic is not shown again";
    EXPECT_FALSE(Object(location, "machine")->IsVisible());
    EXPECT_EQ(cGameProgress::GetCurrent()->cursorObjects,
              std::vector<std::string>{"lantern_light"});
    MoveTo(600, 300);
    Frame();
    const Vec3 at = Object(location, "lantern_light")->GetTransform().GetWorld().Translation();
    EXPECT_FLOAT_EQ(at.x, 600.0f);
    EXPECT_FLOAT_EQ(at.y, 300.0f);
}

TEST_F(WorkshopStory, ASavedSearchGoesOnInAGameStartedAgain) {
    SkipHelp("tut_fuse");
    cLocationForm* location = Arrive();
    Click(location, "fuse_box");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntilSearching());
    delete location;
    RunFor(0.1f);

    // A game started again has a new panel, which has not drawn a frame yet when the saved
    // workshop is put back.
    delete panel;
    panel = new cGamePanel(nullptr);
    panel->SetParent(Root(), false);
    location = Open("location2");
    EXPECT_EQ(location->GetStateName(), "lit");
    EXPECT_TRUE(Game().ispyMode);
    cSceneObject* page = panel->FindChildByPath("diary/l2_parts");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(location->GetNeededCount(), 4);
    ASSERT_TRUE(RunUntilSearching());
    for (const char* part : {"spring", "bolt", "valve_wheel", "gauge"}) {
        EXPECT_FALSE(page->FindChild(part)->IsVisible()) << part << " is still to be found";
        Click(location, part);
    }
    EXPECT_TRUE(RunUntilState(location, "work"));
}

TEST_F(WorkshopStory, TheDeskZoomOpensInTheDarkAndItsCuriosAreDoneOnceWon) {
    SkipHelp("tut_fuse");
    cLocationForm* location = Arrive();
    EXPECT_FALSE(help->IsActive());
    Click(location, "desk");
    auto* zoom = dynamic_cast<cLocationForm*>(location->FindChild("location2_desk"));
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(RunUntil([&] { return zoom->GetState() == cWindow::kWorking; }));
    EXPECT_EQ(location->GetOpenZoom(), zoom);

    cGameProgress::GetCurrent()->hintCharge.Spend();
    Click(zoom, "box_small");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntil([&] { return !Object(zoom, "box_small")->IsEnabled(); }));
    EXPECT_FLOAT_EQ(cGameProgress::GetCurrent()->hintCharge.Value(), 1.0f);
    EXPECT_TRUE(Object(zoom, "laptop")->IsEnabled());

    zoom->FindChildByPath("border/close")->RaiseEvent("on_click");
    ASSERT_TRUE(RunUntil([&] { return location->GetOpenZoom() == nullptr; }));
    EXPECT_EQ(location->GetStateName(), "dark");
}

TEST_F(WorkshopStory, TheTelephoneOpensThePhoneWhichOnlyTheSkipLeavesWithAWin) {
    cLocationForm* location = PowerAndSearch();
    Click(location, "telephone");
    auto* phone = dynamic_cast<cMinigame*>(OpenGame(location));
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->GetName(), "phone");
    ASSERT_TRUE(RunUntil([&] { return phone->GetState() == cWindow::kWorking; }));

    // Closed before its end, the telephone stays a curio to come back to.
    phone->FindChildByPath("border/close")->RaiseEvent("on_click");
    ASSERT_TRUE(RunUntil([&] { return !phone->IsVisible(); }));
    RunFor(0.2f);
    EXPECT_TRUE(Object(location, "telephone")->IsEnabled());

    cGameProgress::GetCurrent()->hintCharge.Spend();
    Click(location, "telephone");
    ASSERT_TRUE(phone->IsVisible());
    cSceneObject* skip = phone->FindChildByPath("border/skip");
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(RunUntil([&] { return phone->IsFillComplete(); }, 6.0f));
    RunFor(0.1f);
    ClickOn(skip);
    ASSERT_TRUE(RunUntil([&] { return !phone->IsVisible(); }));
    EXPECT_EQ(phone->GetResult(), "win");
    ASSERT_TRUE(RunUntil([&] { return !Object(location, "telephone")->IsEnabled(); }));
    EXPECT_FLOAT_EQ(cGameProgress::GetCurrent()->hintCharge.Value(), 1.0f);
    EXPECT_EQ(location->GetStateName(), "work");
}

}  // namespace
