// The game panel over the sample courtyard: a hidden-object search whose found objects fly
// off with the panel's effect while their lines count down, cross out and close up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources/resource_handle.h"
#include "core/strings.h"
#include "game/game_panel.h"
#include "game/game_state.h"
#include "game/location_form.h"
#include "game/support/game_harness.h"
#include "scene/visuals/text_visual.h"
#include "sound/sound_player.h"

namespace {

using game_testing::GameHarness;

class PanelSearchTest : public GameHarness {
protected:
    PanelSearchTest() {
        SelectPlayer();
        panel = new cGamePanel(nullptr);
        panel->SetParent(Root(), false);
        location = new cLocationForm("location1", nullptr);
        location->SetParent(Root(), false);
        location->Show();
        EXPECT_TRUE(RunUntil([&] { return location->GetState() == cWindow::kWorking; }));
        // The location's reset hid the panel; its script shows it again.
        cLocationForm::ShowPanel(true);
        EXPECT_TRUE(RunUntil([&] { return panel->GetState() == cWindow::kWorking; }));
    }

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

    cGamePanel* panel = nullptr;
    cLocationForm* location = nullptr;
};

TEST_F(PanelSearchTest, FoundObjectsFlyWithTheEffectAndTheirLinesCrossOutAndCloseUp) {
    Search({"cup", "coin", "feather_1", "feather_2"});
    ASSERT_EQ(panel->GetItemList().GetParent(), panel->FindChildByPath("diary/lines_parent"));
    ASSERT_EQ(Lines(), (std::vector<std::string>{"Cup", "Coin", "Featherx2"}));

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

}  // namespace
