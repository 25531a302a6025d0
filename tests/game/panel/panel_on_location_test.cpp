// The game panel over the sample courtyard: a hidden-object search whose found objects fly
// off with the panel's effect while their lines count down, cross out and close up; the
// objectives and the in-game options over the location.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources/resource_handle.h"
#include "core/strings.h"
#include "game/location/location_form.h"
#include "game/panel/game_panel.h"
#include "game/panel/help_manager.h"
#include "game/panel/inventory_cell.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/support/courtyard_with_panel.h"
#include "scene/scene_manager.h"
#include "scene/visuals/text_visual.h"
#include "shell/options_menu.h"
#include "sound/sound_player.h"

namespace {

class PanelOnLocationTest : public game_testing::CourtyardWithPanel {
protected:
    std::vector<std::string> Lines() {
        std::vector<std::string> texts;
        for (cSceneObject* line : panel->GetItemList().GetUsedLines()) {
            const auto* visual = dynamic_cast<const cTextVisual*>(line->GetVisual());
            texts.push_back(visual ? WideToUtf8(visual->GetText()) : "<no text>");
        }
        return texts;
    }
    void Search(const std::vector<const char*>& names) {
        cLocationForm::SetIspyMode("", true, true);
        for (const char* name : names) {
            location->FindChild(name)->SetEnabled(true);
            location->AddIspyGroup(name);
        }
        cLocationForm::StartIspySearch();
    }
};

TEST_F(PanelOnLocationTest, FoundObjectsFlyWithTheEffectAndTheirLinesCrossOutAndCloseUp) {
    Search({"cup", "coin", "feather_1", "feather_2"});
    ASSERT_EQ(panel->GetItemList().GetParent(), panel->FindChildByPath("diary/lines_parent"));
    ASSERT_EQ(Lines(), (std::vector<std::string>{"Cup", "Coin", "Feather x2"}));

    ClickOn(location->FindChild("feather_1"));
    EXPECT_EQ(Lines()[2], "Feather");
    EXPECT_TRUE(panel->HasFlyingItems());

    ClickAt(430, 155);  // the coin, in front of the cup
    EXPECT_EQ(panel->GetItemList().GetEntries()[1].count, 0);
    // The strike plays "complete", so the crossout sound is heard, and the line fades after it.
    cSceneObject* coin = panel->GetItemList().GetUsedLines()[1];
    EXPECT_TRUE(coin->GetAnimationController().IsAnimationPlaying("complete"));
    ASSERT_TRUE(RunUntil([&] { return Lines().size() == 2; }));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Cup", "Feather"}));
    ASSERT_TRUE(RunUntil([&] { return panel->GetItemList().IsIdle(); }));
    // The feather's line took the coin's place.
    cSceneObject* feather = panel->GetItemList().GetUsedLines()[1];
    EXPECT_NEAR(feather->GetTransform().GetLocal()._42, 60.0f, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !panel->HasFlyingItems(); }, 3.0f));
}

// A found object's effect rises from the object's own model, so its flight ends with the
// location: when the location starts again, and when it is deleted (left for the main menu
// within a second of a find), where the flight would otherwise go on emitting from a freed
// model.
TEST_F(PanelOnLocationTest, AFlightEndsWhenItsLocationIsResetOrDeleted) {
    Search({"cup", "coin"});
    ClickOn(location->FindChild("cup"));
    ASSERT_TRUE(panel->HasFlyingItems());
    location->Reset();
    EXPECT_FALSE(panel->HasFlyingItems());

    Search({"cup", "coin"});
    ClickOn(location->FindChild("coin"));
    ASSERT_TRUE(panel->HasFlyingItems());
    delete location;
    location = nullptr;
    EXPECT_FALSE(panel->HasFlyingItems());
    RunFor(2.0f);
}

// The courtyard's own search, left after one find and resumed (a restart, or the main menu and
// Play): the saved remaining items come back as the list's lines, and the search goes on.
TEST_F(PanelOnLocationTest, AResumedTextListSearchListsWhatIsLeftToFind) {
    location->SetState("search");
    location->SetCurrentCommand(location->GetCurrentStateRoot());
    ASSERT_TRUE(RunUntil([] { return Game().searchStarted; }));
    ASSERT_TRUE(RunUntil([&] { return Lines().size() == 4; }));
    // Clicks pick nothing while the list comes up.
    ASSERT_TRUE(RunUntil([&] { return !panel->GetMotionController().IsMotionPlaying("ispy_open"); }));
    ClickOn(location->FindChild("shell"));
    ASSERT_TRUE(RunUntil([&] { return Lines().size() == 3; }));
    // Left for the main menu in the middle of the search, as the game leaves it: the panel
    // hides with the location, which goes.
    panel->Hide();
    panel->SetVisible(false);
    delete location;

    location = new cLocationForm("location1", nullptr);
    // The saved flag is not taken back: it is the restored script that starts the search.
    EXPECT_FALSE(Game().searchStarted);
    location->SetParent(Root(), false);
    location->Show();
    ASSERT_TRUE(RunUntil([&] { return location->GetState() == cWindow::kWorking; }));
    EXPECT_EQ(location->GetStateName(), "search");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Cup", "Feather x2", "Coin"}));
    ASSERT_TRUE(RunUntil([] { return Game().searchStarted; }));
    ASSERT_TRUE(RunUntil([&] { return !panel->GetMotionController().IsMotionPlaying("ispy_open"); }));
    ClickOn(location->FindChild("feather_1"));
    EXPECT_EQ(Lines()[1], "Feather");
}

// The hint's marks stay where they point for several seconds, so that a player sees them,
// and leave the screen once their clip has played or the player clicks; a puzzle that opens
// over them (it disables the hint) takes them off at once.
TEST_F(PanelOnLocationTest, TheHintsMarksStayForSecondsOrUntilThePlayerClicks) {
    const auto at = [&](const char* marker) {
        return panel->FindChild(marker)->GetTransform().GetWorld().Translation();
    };
    const auto shown = [&](const char* marker) {
        return panel->FindChild(marker)->IsVisible() && at(marker).x > -500.0f;
    };
    location->TakeObject("rope", 1);
    ASSERT_TRUE(RunUntil([&] { return !panel->HasFlyingCopies(); }));
    panel->ShowHintAt({300.0f, 400.0f, 0.0f}, "rope");
    RunFor(4.0f);
    EXPECT_TRUE(shown("hint_fx"));
    EXPECT_TRUE(shown("hint_fx_2"));
    EXPECT_FLOAT_EQ(at("hint_fx").x, 300.0f);
    EXPECT_FLOAT_EQ(at("hint_fx_2").x, panel->GetCellsInUse()[0]->GetTransform().GetWorld()._41);
    ASSERT_TRUE(RunUntil([&] { return !shown("hint_fx") && !shown("hint_fx_2"); }, 4.0f));

    panel->ShowHintAt({300.0f, 400.0f, 0.0f}, "");
    RunFor(1.0f);
    ASSERT_TRUE(shown("hint_fx"));
    ClickAt(600, 700);  // the sky: nothing to take there
    EXPECT_FALSE(shown("hint_fx"));

    panel->ShowHintAt({300.0f, 400.0f, 0.0f}, "");
    Frame();
    ASSERT_TRUE(shown("hint_fx"));
    panel->SetHintEnabled(false);
    EXPECT_LT(at("hint_fx").x, -500.0f);
}

// A help without a target closes on any click, which goes on to the search in the same frame:
// it finds the front object there (the coin over the cup), and that one only.
TEST_F(PanelOnLocationTest, TheClickThatClosesAHelpFindsOneObjectOnly) {
    auto* page = new cWindow("effect", Root(), false);
    page->Show();
    auto* help = new cHelpManager(page);
    help->Show();
    Search({"cup", "coin"});
    help->ShowHelp("rt", "", nullptr, nullptr);
    RunFor(0.35f);
    ClickAt(430, 155);
    EXPECT_FALSE(help->IsActive());
    ASSERT_EQ(location->GetSearchList().size(), 1u);
    EXPECT_EQ(location->GetSearchList()[0].text, u"Cup");
}

// The first search's arrow points at the list it speaks of: beside the raised list page, at
// the height of its lines, with its tip at the page's edge.
TEST_F(PanelOnLocationTest, TheFirstSearchsArrowPointsAtItsList) {
    auto* page = new cWindow("effect", Root(), false);
    page->Show();
    auto* help = new cHelpManager(page);
    help->Show();
    location->EnableIspyHelp();
    Search({"cup", "coin"});
    ASSERT_TRUE(help->IsActive());
    RunFor(0.7f);  // the arrow's bounce has ended
    const auto box = [](cSceneObject* object) {
        BoundingBox bounds = object->GetLocalBounds();
        bounds.Transform(object->GetTransform().GetWorld());
        return bounds;
    };
    cSceneObject* arrow = help->GetArrow("rt");
    ASSERT_TRUE(arrow->IsVisible());
    const BoundingBox list = box(panel->FindChildByPath("diary/lines_parent/page"));
    const BoundingBox pointer = box(arrow);
    EXPECT_NEAR(pointer.max.x, list.min.x, 32.0f) << "the tip at the page's left edge";
    EXPECT_GT(pointer.Center().y, list.min.y);
    EXPECT_LT(pointer.Center().y, list.max.y);
}

TEST_F(PanelOnLocationTest, AnyLeftClickClosesTheObjectivesAndTheLocationWaitsMeanwhile) {
    panel->AddAim("find_key", u"Find the key", 0);
    panel->OnAimsButton(nullptr);
    ASSERT_TRUE(panel->IsObjectivesShown());
    EXPECT_TRUE(panel->IsCoveringLocation());
    MoveTo(150, 300);
    EXPECT_EQ(location->GetHoveredName(), "");  // the panel holds the input
    ASSERT_TRUE(RunUntil([&] { return !panel->GetObjectivesPanel()->IsAnimating(); }));
    ClickAt(600, 600);
    ASSERT_TRUE(RunUntil([&] { return !panel->IsObjectivesShown(); }));
    MoveTo(150, 301);
    EXPECT_EQ(location->GetHoveredName(), "keeper");
}

TEST_F(PanelOnLocationTest, HidingThePanelClosesItsOptionsAndGivesTheInputBack) {
    panel->OnMenuButton(nullptr);
    cOptionsMenu* options = panel->GetOptionsMenu();
    ASSERT_TRUE(RunUntil([&] { return options->GetState() == cWindow::kWorking; }));
    EXPECT_TRUE(panel->IsMenuOrMapOpen());
    MoveTo(150, 300);
    EXPECT_EQ(location->GetHoveredName(), "");
    cLocationForm::ShowPanel(false);
    ASSERT_TRUE(RunUntil([&] { return !options->IsVisible(); }));
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), nullptr);
    MoveTo(150, 301);
    EXPECT_EQ(location->GetHoveredName(), "keeper");
}

TEST_F(PanelOnLocationTest, AFullChargeMakesThePanelGlowOnce) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    ASSERT_NE(progress, nullptr);
    progress->hintCharge.Restore(0.999f);
    EXPECT_TRUE(panel->IsHintEnabled()) << "the shown location enables the hint button";
    ASSERT_TRUE(RunUntil([&] { return progress->hintCharge.Value() >= 1.0f; }, 1.0f));
    EXPECT_TRUE(panel->GetMotionController().IsMotionPlaying("glow"));
    ASSERT_TRUE(RunUntil([&] { return !panel->GetMotionController().IsMotionPlaying("glow"); }));
    RunFor(1.0f);
    EXPECT_FALSE(panel->GetMotionController().IsMotionPlaying("glow"));  // not again
    EXPECT_TRUE(panel->GetHintButton()->IsEnabled());
}

TEST_F(PanelOnLocationTest, OptionsHiddenWhileAVolumeSliderIsHeldGiveTheInputBack) {
    panel->OnMenuButton(nullptr);
    cOptionsMenu* options = panel->GetOptionsMenu();
    ASSERT_TRUE(RunUntil([&] { return options->GetState() == cWindow::kWorking; }));
    cSceneObject* slider = options->FindChildByPath("window_options/sound");
    ASSERT_NE(slider, nullptr);
    const Vec3 knob = slider->FindChild("knob")->GetTransform().GetWorld().Translation();
    MoveTo(knob.x, knob.y);
    ASSERT_EQ(cSceneManager::Instance()->GetModalObject(), slider);  // the slider holds it
    cLocationForm::ShowPanel(false);
    ASSERT_TRUE(RunUntil([&] { return !options->IsVisible(); }));
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), nullptr);
    MoveTo(150, 301);
    EXPECT_EQ(location->GetHoveredName(), "keeper");
}

}  // namespace

TEST_F(PanelOnLocationTest, AListPageShowsOnlyInASearch) {
    cSceneObject* page = panel->FindChildByPath("diary/lines_parent");
    Search({"cup", "coin"});
    RunFor(1.0f);
    EXPECT_TRUE(page->IsVisible());
    // A reset in the middle of the search, as a new game makes, and the panel shown again.
    location->Reset();
    panel->Show();
    RunFor(1.0f);
    EXPECT_FALSE(page->IsVisible());
    Search({"cup", "coin"});
    RunFor(1.0f);
    EXPECT_TRUE(page->IsVisible());
    // A search that ends lowers its page first.
    cLocationForm::SetIspyMode("", false, false);
    RunFor(0.1f);
    EXPECT_TRUE(page->IsVisible());
    RunFor(1.0f);
    EXPECT_FALSE(page->IsVisible());
}
