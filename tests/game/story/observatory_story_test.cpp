// The observatory played from its search to the end of the game: three kinds of clutter drawn
// at random, the star chart from the cabinet's safe, the telescope, and the finale with the
// comet, the secret door, the last words and the way back to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/strings.h"
#include "game/location/location_form.h"
#include "game/panel/game_panel.h"
#include "game/panel/inventory_cell.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/dialog_manager.h"
#include "scene/popup_window.h"
#include "scene/visuals/text_visual.h"
#include "story_harness.h"

namespace {

using game_testing::StoryHarness;

class ObservatoryStory : public StoryHarness {
protected:
    ObservatoryStory() {
        cLocationForm::SetMainMenuShower([this] { ++mainMenuShown; });
    }
    ~ObservatoryStory() override { cLocationForm::SetMainMenuShower(nullptr); }

    // The search done: every object of the listed groups clicked.
    cLocationForm* Search() {
        cLocationForm* location = Open("location3");
        EXPECT_TRUE(RunUntilSearching());
        std::vector<std::string> names;
        for (const IspyGroup& group : location->GetSearchList()) {
            for (const cSceneObject* object : group.objects) names.push_back(object->GetName());
        }
        for (const std::string& name : names) Click(location, name);
        EXPECT_TRUE(RunUntilState(location, "main"));
        return location;
    }

    // The star chart taken from the cabinet's safe.
    cLocationForm* TakeTheChart() {
        cLocationForm* location = Search();
        Click(location, "cabinet");
        auto* zoom = dynamic_cast<cLocationForm*>(location->FindChild("location3_cabinet"));
        EXPECT_NE(zoom, nullptr);
        if (!zoom) return location;
        EXPECT_TRUE(RunUntil([&] { return zoom->GetState() == cWindow::kWorking; }));
        Click(zoom, "safe_door");
        WinOpenedGame(location);
        EXPECT_TRUE(RunUntil([&] { return location->GetOpenZoom() == nullptr; }));
        EXPECT_TRUE(
            RunUntil([&] { return panel->HasItem("star_chart", 1) && !panel->IsItemFlying(); }));
        return location;
    }

    int mainMenuShown = 0;
};

TEST_F(ObservatoryStory, TheSearchAsksForThreeOfTheSixKindsDrawnAtRandom) {
    cLocationForm* location = Open("location3");
    cGameProgress* progress = cGameProgress::GetCurrent();
    EXPECT_EQ(progress->currentMusic, "track03");
    EXPECT_EQ(AimState("find_chart"), 1);
    EXPECT_EQ(AimState("use_telescope"), 1);
    ASSERT_EQ(location->GetIspyCatalogue().size(), 6u);
    ASSERT_TRUE(RunUntilSearching());
    EXPECT_TRUE(Game().ispyMode);
    EXPECT_EQ(location->GetNeededCount(), 3);
    ASSERT_EQ(location->GetSearchList().size(), 3u);
    // Only the drawn objects can be found.
    std::vector<std::string> drawn;
    for (const IspyGroup& group : location->GetSearchList()) {
        for (const cSceneObject* object : group.objects) drawn.push_back(object->GetName());
    }
    for (const IspyGroup& group : location->GetIspyCatalogue()) {
        for (const cSceneObject* object : group.objects) {
            const bool listed =
                std::find(drawn.begin(), drawn.end(), object->GetName()) != drawn.end();
            EXPECT_EQ(object->IsEnabled(), listed) << object->GetName();
        }
    }
    for (const std::string& name : drawn) Click(location, name);
    ASSERT_TRUE(RunUntilState(location, "main"));
    EXPECT_FALSE(Game().searchStarted);
    EXPECT_FALSE(Game().ispyMode);
}

TEST_F(ObservatoryStory, TheCabinetsSafeGivesTheChartAndItsCuriosAreDoneOnceWon) {
    cLocationForm* location = Search();
    Click(location, "cabinet");
    auto* zoom = dynamic_cast<cLocationForm*>(location->FindChild("location3_cabinet"));
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(RunUntil([&] { return zoom->GetState() == cWindow::kWorking; }));
    // A press on the zoom's picture keeps it open: it has no just_close.
    ClickOn(Object(zoom, "cabinet_bg"));
    RunFor(0.3f);
    EXPECT_EQ(location->GetOpenZoom(), zoom);

    Click(zoom, "skull_case");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntil([&] { return !Object(zoom, "skull_case")->IsEnabled(); }));
    EXPECT_EQ(location->GetOpenZoom(), zoom);

    Click(zoom, "safe_door");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntil([&] { return location->GetOpenZoom() == nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return panel->HasItem("star_chart", 1); }));
    ASSERT_TRUE(RunUntil([&] { return AimState("find_chart") == 2; }));
    EXPECT_FALSE(Object(zoom, "safe_door")->IsVisible());

    // A curio of the observatory itself.
    Click(location, "star_table");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntil([&] { return !Object(location, "star_table")->IsEnabled(); }));
}

// A player who tries the telescope first is told where its code is.
TEST_F(ObservatoryStory, TheTelescopeWithoutTheChartSaysTheChartMayTellTheCode) {
    auto* dialogs = new cDialogManager(dynamic_cast<cWindow*>(Root()->FindChild("effect")));
    dialogs->Show();
    cLocationForm* location = Search();
    Click(location, "telescope");
    ASSERT_TRUE(RunUntil([&] { return dialogs->IsBusy(); }, 1.0f));
    EXPECT_EQ(OpenGame(location), nullptr) << "no game opens without the chart";
    cSceneObject* line = dialogs->GetSpeaker("heroine")->FindChildByPath("cloud/text");
    ASSERT_NE(line, nullptr);
    const auto* text = dynamic_cast<const cTextVisual*>(line->GetVisual());
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !text->GetText().empty(); }, 3.0f));
    EXPECT_NE(WideToUtf8(text->GetText()).find("The star chart may tell the code."),
              std::string::npos);
}

TEST_F(ObservatoryStory, TheTelescopeEndsTheGameWithTheCometAndReturnsToTheMainMenu) {
    cLocationForm* location = TakeTheChart();
    cInventoryCell* chart = panel->FindCell("star_chart");
    ASSERT_NE(chart, nullptr);
    ClickOn(chart);
    ASSERT_EQ(panel->GetCursorItemName(), "star_chart");
    Click(location, "telescope");
    WinOpenedGame(location);
    ASSERT_TRUE(RunUntilState(location, "finale"));
    EXPECT_EQ(AimState("use_telescope"), 2);

    // The panel goes, the music fades, everything but the telescope fades out.
    auto* movie = dynamic_cast<cPopupWindow*>(location->FindChild("movie_comet"));
    ASSERT_NE(movie, nullptr);
    ASSERT_TRUE(RunUntil([&] { return movie->IsVisible(); }, 3.0f));
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(cGameProgress::GetCurrent()->currentMusic, "");
    EXPECT_TRUE(Object(location, "telescope")->IsVisible());
    for (const char* name : {"cabinet", "globe_stand", "stone_heads"}) {
        EXPECT_FALSE(Object(location, name)->IsVisible()) << name;
        EXPECT_FALSE(Object(location, name)->IsEnabled()) << name;
    }
    // The comet cannot be clicked away.
    RunFor(2.5f);
    ClickAt(512, 384);
    EXPECT_TRUE(movie->IsOpened());
    ASSERT_TRUE(RunUntil([&] { return !movie->IsOpened(); }, 6.0f));

    // Everything fades back but the secret door, the last words are said.
    ASSERT_TRUE(RunUntil([] { return cGameProgress::GetCurrent()->restartRequested; }, 4.0f));
    EXPECT_FALSE(Object(location, "door_secret")->IsVisible());
    EXPECT_TRUE(Object(location, "cabinet")->IsVisible());
    EXPECT_TRUE(Object(location, "cabinet")->IsEnabled());
    // The end says so over everything, and waits for a click to go back to the main menu.
    cSceneObject* end = Object(location, "the_end");
    ASSERT_TRUE(RunUntil(
        [&] { return end->IsVisible() && end->GetTransform().GetWorldColor().a >= 1.0f; }, 3.0f));
    EXPECT_FALSE(panel->IsVisible());
    RunFor(30.0f);
    EXPECT_EQ(mainMenuShown, 0) << "the game waits for a click";
    ClickAt(512, 650);
    ASSERT_TRUE(RunUntil([&] { return mainMenuShown == 1; }, 1.0f));
    EXPECT_TRUE(Game().quickSwitch);
}

}  // namespace
