// The courtyard as a player meets it after the intro: what the hint marks while each goal is
// the newest, a click on a marked object, and what the locked gate and the deep well say when
// they are clicked without what they need.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/strings.h"
#include "game/location/location_form.h"
#include "game/minigames/minigame.h"
#include "game/panel/game_panel.h"
#include "game/panel/inventory_cell.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/dialog_manager.h"
#include "scene/visuals/text_visual.h"
#include "sound/sound_player.h"
#include "story_harness.h"

namespace {

using game_testing::StoryHarness;

class CourtyardStory : public StoryHarness {
protected:
    CourtyardStory() {
        GamePanelHooks hooks;
        hooks.giveHint = [] { cLocationForm::GiveCurrentHint(); };
        panel->SetHooks(std::move(hooks));
        dialogs = new cDialogManager(dynamic_cast<cWindow*>(Root()->FindChild("effect")));
        dialogs->Show();
    }

    // The intro said and skipped, its arrow seen: the courtyard steps "main".
    cLocationForm* AfterIntro() {
        SkipHelp("tut_hint");
        cLocationForm* location = Open("location1");
        EXPECT_TRUE(RunUntil(
            [&] {
                if (dialogs->IsBusy()) ClickAt(512, 384);
                return location->GetStateName() == "main" && !dialogs->IsBusy();
            },
            20.0f));
        return location;
    }

    // The hint given now: where its ring stands, once the panel has placed it.
    Vec3 HintAt() {
        cLocationForm::GiveCurrentHint();
        Frame();
        return panel->FindChild("hint_fx")->GetTransform().GetWorld().Translation();
    }

    static bool At(const Vec3& mark, const cSceneObject* object) {
        const Vec3 at = object->GetTransform().GetWorld().Translation();
        return mark.x == at.x && mark.y == at.y;
    }

    // The heroine's line once the dialogue has written it whole, or empty.
    std::string HeroineSays() {
        cSceneObject* line = dialogs->GetSpeaker("heroine")->FindChildByPath("cloud/text");
        const auto* text = line ? dynamic_cast<const cTextVisual*>(line->GetVisual()) : nullptr;
        if (!text ||
            !RunUntil([&] { return dialogs->IsBusy() && !text->GetText().empty(); }, 3.0f)) {
            return std::string();
        }
        RunFor(3.0f);
        return WideToUtf8(text->GetText());
    }

    void EndDialogue() {
        EXPECT_TRUE(RunUntil(
            [&] {
                if (dialogs->IsBusy()) ClickAt(512, 384);
                return !dialogs->IsBusy();
            },
            20.0f));
    }

    cDialogManager* dialogs = nullptr;
};

// The goal line names the keeper first: the hint marks the keeper until they have talked, and
// then what the way up the hill needs.
TEST_F(CourtyardStory, TheHintMarksWhatTheNewestGoalNeeds) {
    cLocationForm* location = AfterIntro();
    EXPECT_EQ(AimState("talk_keeper"), 1);
    EXPECT_TRUE(At(HintAt(), Object(location, "keeper")));

    Click(location, "keeper");
    EndDialogue();
    ASSERT_EQ(AimState("talk_keeper"), 2);
    EXPECT_TRUE(At(HintAt(), Object(location, "garden_statue")));
}

// The goal line names the newest open goal and keeps it: through the puzzles, the search and
// the flights of what they give, until that goal is reached.
TEST_F(CourtyardStory, TheGoalLineKeepsTheNewestGoal) {
    cLocationForm* location = AfterIntro();
    const auto* line = dynamic_cast<const cTextVisual*>(panel->FindChild("text_aim")->GetVisual());
    ASSERT_NE(line, nullptr);
    const auto goal = [&] { return WideToUtf8(line->GetText()); };
    EXPECT_EQ(goal(), "Talk to the keeper");
    Click(location, "garden_statue");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntil([&] { return Object(location, "hook")->IsEnabled(); }, 5.0f));
    EXPECT_EQ(goal(), "Talk to the keeper");
    ClickAt(Object(location, "hook")->GetTransform().GetWorld()._41,
            Object(location, "hook")->GetTransform().GetWorld()._42 + 20.0f);
    ASSERT_TRUE(RunUntil([&] { return panel->HasItem("hook", 1) && !panel->IsItemFlying(); }));
    Click(location, "shed_door");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntilSearching());
    for (const char* thing : {"cup", "feather_1", "feather_2", "coin", "shell"}) {
        Click(location, thing);
    }
    ASSERT_TRUE(RunUntil([&] { return AimState("use_grapple") == 1; }, 10.0f));
    EXPECT_EQ(goal(), "Fish in the well");
    for (int frame = 0; frame < 600; ++frame) {
        Frame();
        ASSERT_EQ(goal(), "Fish in the well") << "frame " << frame;
    }
    Click(location, "curio_bag");
    WinOpenedGame(location);
    RunFor(2.0f);
    EXPECT_EQ(goal(), "Fish in the well");
}

// While the shed's search runs the courtyard's other objects neither open nor take a click,
// and say so: the name under the pointer says it waits, and a click is refused aloud.
TEST_F(CourtyardStory, DuringTheSearchThePlacesObjectsSayTheyWait) {
    cLocationForm* location = AfterIntro();
    cGameProgress::GetCurrent()->firstIspyHelpShown = true;
    Click(location, "shed_door");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntilSearching());
    const Vec3 statue = Object(location, "garden_statue")->GetTransform().GetWorld().Translation();
    MoveTo(statue.x, statue.y);
    Frame();
    EXPECT_EQ(WideToUtf8(panel->GetTooltip()), "Garden statue (after the search)");
    Click(location, "garden_statue");
    EXPECT_TRUE(cSoundPlayer::Instance()->IsPlaying(cSoundPlayer::Handle("nope")));
    RunFor(0.5f);
    EXPECT_EQ(OpenGame(location), nullptr);
    EXPECT_TRUE(Game().searchStarted);
}

// A click on an object whose name shows acts on it, also while the hint's ring pulses on it.
TEST_F(CourtyardStory, AClickOnTheMarkedObjectOpensItsPuzzleAtOnce) {
    cLocationForm* location = AfterIntro();
    Click(location, "keeper");
    EndDialogue();
    // The hint button given its charge, and clicked: its ring marks the statue.
    cGameProgress::GetCurrent()->hintCharge.Fill();
    ASSERT_TRUE(RunUntil([&] { return panel->GetHintButton()->IsEnabled(); }));
    ClickOn(panel->GetHintButton());
    cSceneObject* ring = panel->FindChild("hint_fx");
    ASSERT_TRUE(
        At(ring->GetTransform().GetWorld().Translation(), Object(location, "garden_statue")));
    // On a slow machine the pointer's way to the statue and the press come in one frame.
    ClickOn(Object(location, "garden_statue"));
    RunFor(0.5f);
    cMinigame* game = OpenGame(location);
    ASSERT_NE(game, nullptr) << "the first click opens the statue";
    EXPECT_EQ(game->GetName(), "statue");
}

// Clicked with an empty hand, the locked gate and the deep well say what they want.
TEST_F(CourtyardStory, TheGateAndTheWellSayWhatTheyWant) {
    cLocationForm* location = AfterIntro();
    Click(location, "gate");
    EXPECT_NE(HeroineSays().find("locked"), std::string::npos);
    EndDialogue();

    Click(location, "old_well");
    EXPECT_NE(HeroineSays().find("I need a rope."), std::string::npos);
    EndDialogue();

    location->TakeObject("rope", 1);
    RunFor(2.0f);
    Click(location, "old_well");
    EXPECT_NE(HeroineSays().find("hook"), std::string::npos) << "the rope alone is not enough";
    EndDialogue();

    // Used on the well, the rope says the same, not a remark of any place.
    cInventoryCell* rope = panel->FindCell("rope");
    ASSERT_NE(rope, nullptr);
    ClickOn(rope);
    ASSERT_EQ(panel->GetCursorItemName(), "rope");
    Click(location, "old_well");
    EXPECT_NE(HeroineSays().find("I need a hook"), std::string::npos);
    EndDialogue();
}

}  // namespace
