// The game panel over the sample courtyard: a hidden-object search whose found objects fly
// off with the panel's effect while their lines count down, cross out and close up; the
// objectives and the in-game options over the location.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources/resource_handle.h"
#include "core/strings.h"
#include "game/game_panel.h"
#include "game/game_progress.h"
#include "game/game_state.h"
#include "game/location_form.h"
#include "game/support/courtyard_with_panel.h"
#include "scene/scene_manager.h"
#include "scene/visuals/text_visual.h"
#include "shell/options_menu.h"
#include "sound/sound_player.h"

namespace {

class PanelOnLocationTest : public game_testing::CourtyardWithPanel {
protected:
    // Reads the text the lines draw, not the list's entries, so a line still fading is included. A
    // line without a text visual yields a marker, which makes the comparison fail readably instead
    // of dereferencing null.
    std::vector<std::string> Lines() {
        std::vector<std::string> texts;
        for (cSceneObject* line : panel->GetItemList().GetUsedLines()) {
            const auto* visual = dynamic_cast<const cTextVisual*>(line->GetVisual());
            texts.push_back(visual ? WideToUtf8(visual->GetText()) : "<no text>");
        }
        return texts;
    }
    // The mode is set first, then the objects are enabled and added, and the search starts last,
    // once its groups are known. Each name must exist in the location, since the found child is
    // used unchecked.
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
    // Four objects make three lines, because the two feathers share one with a count.
    ASSERT_EQ(Lines(), (std::vector<std::string>{"Cup", "Coin", "Feather x2"}));

    ClickOn(location->FindChild("feather_1"));
    // The count goes from 2 to 1, and a single object is written without a number.
    EXPECT_EQ(Lines()[2], "Feather");
    EXPECT_TRUE(panel->HasFlyingItems());

    ClickAt(430, 155);  // the coin, in front of the cup
    // The entry stays at index 1 with a count of zero while its line is struck out, so the line
    // can still be fetched by that index below.
    EXPECT_EQ(panel->GetItemList().GetEntries()[1].count, 0);
    // The strike plays "complete", so the crossout sound is heard, and the line fades after it.
    cSceneObject* coin = panel->GetItemList().GetUsedLines()[1];
    EXPECT_TRUE(coin->GetAnimationController().IsAnimationPlaying("complete"));
    ASSERT_TRUE(RunUntil([&] { return Lines().size() == 2; }));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Cup", "Feather"}));
    // The text list shrinks before the remaining lines have finished closing up, so the position
    // is read only once the list is idle.
    ASSERT_TRUE(RunUntil([&] { return panel->GetItemList().IsIdle(); }));
    // The feather's line took the coin's place.
    cSceneObject* feather = panel->GetItemList().GetUsedLines()[1];
    // _42 is the vertical part of the translation, here relative to the line's parent.
    EXPECT_NEAR(feather->GetTransform().GetLocal()._42, 60.0f, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !panel->HasFlyingItems(); }, 3.0f));
}

TEST_F(PanelOnLocationTest, AnyLeftClickClosesTheObjectivesAndTheLocationWaitsMeanwhile) {
    panel->AddAim("find_key", u"Find the key", 0);
    panel->OnAimsButton(nullptr);
    ASSERT_TRUE(panel->IsObjectivesShown());
    EXPECT_TRUE(panel->IsCoveringLocation());
    // The keeper stands at this point, as the end of the test shows, so an empty name means the
    // location did not get the pointer.
    MoveTo(150, 300);
    EXPECT_EQ(location->GetHoveredName(), "");  // the panel holds the input
    // The closing click is made only after the opening animation has ended.
    ASSERT_TRUE(RunUntil([&] { return !panel->GetObjectivesPanel()->IsAnimating(); }));
    ClickAt(600, 600);
    ASSERT_TRUE(RunUntil([&] { return !panel->IsObjectivesShown(); }));
    // One pixel from the earlier point and still over the keeper, so the name now comes through.
    MoveTo(150, 301);
    EXPECT_EQ(location->GetHoveredName(), "keeper");
}

TEST_F(PanelOnLocationTest, HidingThePanelClosesItsOptionsAndGivesTheInputBack) {
    panel->OnMenuButton(nullptr);
    cOptionsMenu* options = panel->GetOptionsMenu();
    // Waits until the options are fully open, so that the hiding below meets a working window and
    // not one still on its way in.
    ASSERT_TRUE(RunUntil([&] { return options->GetState() == cWindow::kWorking; }));
    EXPECT_TRUE(panel->IsMenuOrMapOpen());
    MoveTo(150, 300);
    EXPECT_EQ(location->GetHoveredName(), "");
    cLocationForm::ShowPanel(false);
    ASSERT_TRUE(RunUntil([&] { return !options->IsVisible(); }));
    // No modal object may remain once the options are gone, or the location would stay cut off
    // from the pointer; the hover below confirms it.
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), nullptr);
    MoveTo(150, 301);
    EXPECT_EQ(location->GetHoveredName(), "keeper");
}

TEST_F(PanelOnLocationTest, AFullChargeMakesThePanelGlowOnce) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    ASSERT_NE(progress, nullptr);
    // Starts just short of full, so the charge has to cross 1.0 while frames run; the glow is tied
    // to that crossing.
    progress->hintCharge = 0.999f;
    EXPECT_TRUE(panel->IsHintEnabled()) << "the shown location enables the hint button";
    ASSERT_TRUE(RunUntil([&] { return progress->hintCharge >= 1.0f; }, 1.0f));
    EXPECT_TRUE(panel->GetMotionController().IsMotionPlaying("glow"));
    ASSERT_TRUE(RunUntil([&] { return !panel->GetMotionController().IsMotionPlaying("glow"); }));
    // The charge stays unspent for another second, which would show a glow that restarts whenever
    // the charge is found full.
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
    // Moving over the knob is enough to make the slider the modal object; the test presses
    // nothing.
    MoveTo(knob.x, knob.y);
    ASSERT_EQ(cSceneManager::Instance()->GetModalObject(), slider);  // the slider holds it
    // The pointer is still on the knob here, so the slider is not released by the pointer leaving
    // it. The hiding itself has to free the input, from the slider as well as from the options
    // window.
    cLocationForm::ShowPanel(false);
    ASSERT_TRUE(RunUntil([&] { return !options->IsVisible(); }));
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), nullptr);
    MoveTo(150, 301);
    EXPECT_EQ(location->GetHoveredName(), "keeper");
}

}  // namespace

TEST_F(PanelOnLocationTest, AListPageShowsOnlyInASearch) {
    // This is the parent of the item list, so its visibility decides whether the lines are seen.
    cSceneObject* page = panel->FindChildByPath("diary/lines_parent");
    Search({"cup", "coin"});
    RunFor(1.0f);
    EXPECT_TRUE(page->IsVisible());
    // A reset in the middle of the search, as a new game makes, and the panel shown again.
    location->Reset();
    // Showing the panel again must not bring back the page of the search that the reset ended.
    panel->Show();
    RunFor(1.0f);
    EXPECT_FALSE(page->IsVisible());
    Search({"cup", "coin"});
    RunFor(1.0f);
    EXPECT_TRUE(page->IsVisible());
    // A search that ends lowers its page first.
    cLocationForm::SetIspyMode("", false, false);
    // A tenth of a second falls within the lowering, so the page is still visible; a second later
    // it is hidden.
    RunFor(0.1f);
    EXPECT_TRUE(page->IsVisible());
    RunFor(1.0f);
    EXPECT_FALSE(page->IsVisible());
}
