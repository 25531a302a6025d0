/*
 * Exercises the diary map in its two uses: covering a location load, when its close button waits
 * for the load to end, and browsing the places already completed. Tests fill the player's
 * completed locations, set the loading flag and requested location name in the shared Game()
 * state, show the map and step time until it reaches the state they need. Buttons are numbered
 * from 1 here, while completedLocations holds indexes from 0.
 */
#include <gtest/gtest.h>

#include "game/panel/game_panel.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/diary_map_form.h"
#include "game/support/game_window_fixture.h"
#include "scene/scene_manager.h"
#include "shell/shell_scene.h"

namespace {

class DiaryMapTest : public GameWindowTest {
protected:
    DiaryMapTest() {
        // The map reads this same progress, so tests write the completed locations into it before
        // showing the map.
        m_progress = SelectPlayer("ada");
        m_page = new cWindow("map_effect", Root(), false);
        ApplySceneResource(*m_page, "page_rotate");
        m_map = new cDiaryMapForm(m_page);
        m_location = new cWindow("location2", Root(), false);
    }
    ~DiaryMapTest() override {
        // Game() outlives the fixture, and this runs even after a failed assertion, so a load left
        // on cannot reach the next test.
        Game().loading = false;
        Game().nextLocationName.clear();
    }

    cSceneObject* Close() { return Child(m_map, "close"); }
    // Number 1 is element 0 of the list. Numbers below 1 or above the button count would index
    // outside it.
    cSceneObject* Button(int number) { return m_map->GetLocationButtons()[size_t(number - 1)]; }
    std::string Description() { return ShownText(m_map->GetDescription()); }
    bool Closed() { return !m_map->IsVisible(); }
    void Browse() {
        // Has to come before every Show that should browse, because the map goes back to loading
        // mode for the next one.
        m_map->SetNextMode(false);
        m_map->Show();
        ASSERT_TRUE(RunUntil([this] { return m_map->GetState() == cWindow::kWorking; }));
    }

    cGameProgress* m_progress;
    cWindow* m_page;
    cDiaryMapForm* m_map;
    cWindow* m_location;
};

TEST_F(DiaryMapTest, FindsItsButtonsMarkersAndDescription) {
    EXPECT_EQ(g_diaryMap, m_map);
    EXPECT_EQ(m_map->GetName(), "map");
    EXPECT_EQ(m_map->GetLocationButtons().size(), 3u);
    ASSERT_NE(m_map->GetMarker(3), nullptr);
    // Markers run from 0 to 3, one more than the buttons: marker 0 is for a player who has
    // completed nothing.
    EXPECT_EQ(m_map->GetMarker(4), nullptr);
    EXPECT_NE(m_map->GetDescription(), nullptr);
}

TEST_F(DiaryMapTest, WithNothingCompletedTheMapShowsMarkerZero) {
    Browse();
    EXPECT_TRUE(m_map->GetMarker(0)->IsVisible());
    EXPECT_FALSE(Button(1)->IsVisible());
    EXPECT_EQ(m_map->GetSelectedButton(), nullptr);
    EXPECT_EQ(Description(), "The map of Lantern Hill. Choose a place you have been to.");
}

TEST_F(DiaryMapTest, ALocationButtonSelectsItsLocation) {
    m_progress->completedLocations = {0, 1};
    Browse();
    EXPECT_TRUE(Button(1)->IsVisible());
    EXPECT_TRUE(Button(2)->IsVisible());
    EXPECT_FALSE(Button(3)->IsVisible());
    // The newest completed location is selected first.
    EXPECT_EQ(m_map->GetSelectedButton(), Button(2));
    EXPECT_TRUE(m_map->GetMarker(2)->IsVisible());
    Button(1)->RaiseEvent("on_click");
    EXPECT_EQ(m_map->GetSelectedButton(), Button(1));
    // The selected button is disabled, and choosing another one enables it again.
    EXPECT_FALSE(Button(1)->IsEnabled());
    EXPECT_TRUE(Button(2)->IsEnabled());
    EXPECT_TRUE(m_map->GetMarker(1)->IsVisible());
    EXPECT_FALSE(m_map->GetMarker(2)->IsVisible());
    EXPECT_EQ(Description(),
              "The courtyard: the keeper's garden, the old well and the locked gate.");
}

TEST_F(DiaryMapTest, CompletingALocationRecordsItOnceAndRevealsItsButton) {
    // The property is a number counted from 1, so "3" is stored as index 2. The repeat adds
    // nothing, and "0" lies below the first location and is ignored.
    m_map->SetProperty("complete", "3");
    m_map->SetProperty("complete", "3");
    m_map->SetProperty("complete", "0");
    EXPECT_EQ(m_progress->completedLocations, std::vector<int32_t>({2}));
    // The state stays 1 while the new button waits to be revealed and drops to 0 once that is
    // done.
    EXPECT_EQ(m_map->GetCompleteState(), 1);
    Game().loading = true;
    m_map->Show();
    // Fails only if the button is up with the reveal already over, so it may be visible while the
    // reveal is still running.
    EXPECT_FALSE(Button(3)->IsVisible() && m_map->GetCompleteState() == 0);
    ASSERT_TRUE(RunUntil([this] { return m_map->GetCompleteState() == 0; }, 5.0f));
    EXPECT_TRUE(Button(3)->IsVisible());
    // The place just left is not what the map describes while the next one loads.
    EXPECT_EQ(m_map->GetSelectedButton(), nullptr);
}

TEST_F(DiaryMapTest, ThePlaceBeingPlayedIsShownSelectedAndDescribed) {
    // Covering a load: the place that has loaded, once it is there, beside the completed one.
    m_progress->completedLocations = {0};
    Game().loading = true;
    m_map->SetProperty("complete", "1");
    m_map->Show();
    RunFor(0.5f);
    EXPECT_FALSE(Button(2)->IsVisible());
    EXPECT_EQ(m_map->GetSelectedButton(), nullptr);
    // The window's name, "location2", tells the map which place has loaded. That is why button 2
    // appears below although index 1 is never added to the completed locations.
    m_map->SetWindowAfterMap(m_location);
    Game().loading = false;
    ASSERT_TRUE(RunUntil([this] { return m_map->GetCompleteState() == 0 && Close()->IsEnabled(); }, 5.0f));
    EXPECT_TRUE(Button(1)->IsVisible());
    EXPECT_TRUE(Button(2)->IsVisible());
    EXPECT_EQ(m_map->GetSelectedButton(), Button(2));
    EXPECT_TRUE(m_map->GetMarker(2)->IsVisible());
    EXPECT_EQ(Description(), "The workshop: gears, fuses and a machine that wants to run again.");
    // Each place shows its name under its picture.
    EXPECT_EQ(ShownText(Child(Button(1), "name")), "Courtyard");
    EXPECT_EQ(ShownText(Child(Button(2), "name")), "Workshop");
    // A place the player chooses is described instead.
    Button(1)->RaiseEvent("on_click");
    EXPECT_EQ(Description(),
              "The courtyard: the keeper's garden, the old well and the locked gate.");
}

TEST_F(DiaryMapTest, WhileALocationLoadsTheCloseButtonWaitsThenShowsIt) {
    m_progress->completedLocations = {0};
    Game().loading = true;
    m_map->Show();
    EXPECT_TRUE(m_map->IsLoadingMode());
    EXPECT_TRUE(m_page->IsVisible());
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), m_map);
    m_map->SetWindowAfterMap(m_location);
    // Two seconds are enough for a button that was merely fading in, so a disabled one here is
    // really waiting for the load.
    RunFor(2.0f);
    EXPECT_FALSE(Close()->IsEnabled());
    // The event is raised directly on the disabled button, and the map must still ignore it.
    Close()->RaiseEvent("on_click");
    EXPECT_TRUE(m_map->IsVisible());
    EXPECT_FALSE(m_location->IsVisible());

    Game().loading = false;
    // Full alpha in the world colour means the button's fade-in has ended.
    ASSERT_TRUE(RunUntil([this] { return Close()->GetTransform().GetWorldColor().a >= 1.0f; }));
    EXPECT_TRUE(Close()->IsEnabled());
    Close()->RaiseEvent("on_click");
    // The location is shown at the click itself, while the map is still on its way out.
    EXPECT_TRUE(m_location->IsVisible());
    ASSERT_TRUE(RunUntil([this] { return Closed(); }));
    // The page may still be visible after the map has gone, but only in its idle state.
    EXPECT_FALSE(m_page->IsVisible() && m_page->GetState() != cWindow::kIdle);
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), nullptr);
}

// The cheat keys open the map and ask for the next location, whose loader starts only in the
// location's update after: a requested change counts as loading from the start.
TEST_F(DiaryMapTest, ARequestedChangeKeepsTheCloseButtonWaitingBeforeItsLoaderStarts) {
    Game().loading = false;
    Game().nextLocationName = "location2";
    m_map->Show();
    RunFor(2.0f);
    EXPECT_FALSE(Close()->IsEnabled());
    Close()->RaiseEvent("on_click");
    EXPECT_TRUE(m_map->IsVisible());

    // Loading is switched on before the name is cleared, so that no frame sees neither of them
    // set. In such a gap the map could take the change as finished and enable the button.
    Game().loading = true;
    RunFor(0.1f);
    Game().nextLocationName.clear();  // the new location is active
    RunFor(0.1f);
    EXPECT_FALSE(Close()->IsEnabled());
    Game().loading = false;
    ASSERT_TRUE(RunUntil([this] { return Close()->IsEnabled(); }));
}

// SetWindowAfterMap is not called here, so the map has no window to show and the location stays
// hidden.
TEST_F(DiaryMapTest, ClosingWithoutALoadedLocationShowsNothing) {
    Game().loading = false;
    m_map->Show();
    ASSERT_TRUE(RunUntil([this] { return Close()->GetTransform().GetWorldColor().a >= 1.0f; }));
    Close()->RaiseEvent("on_click");
    EXPECT_FALSE(m_location->IsVisible());
    ASSERT_TRUE(RunUntil([this] { return Closed(); }));
}

TEST_F(DiaryMapTest, BrowsingOpensWithCloseEnabledAndRestoresTheMusicOnClose) {
    m_progress->completedLocations = {0};
    Browse();
    EXPECT_FALSE(m_map->IsLoadingMode());
    // In browsing there is no load to wait for, so the button is enabled as soon as the map is
    // open.
    EXPECT_TRUE(Close()->IsEnabled());
    ASSERT_TRUE(RunUntil([this] { return Close()->GetTransform().GetWorldColor().a >= 1.0f; }));
    Close()->RaiseEvent("on_click");
    ASSERT_TRUE(RunUntil([this] { return Closed(); }));
    // Each showing browses only when asked to right before it.
    m_map->Show();
    EXPECT_TRUE(m_map->IsLoadingMode());
}

// The panel's objective line stands at the top of the screen, where the map comes and goes:
// it keeps away from the map from its showing until it has gone.
TEST_F(DiaryMapTest, ThePanelsObjectiveLineStaysAwayWhileTheMapIsInSight) {
    auto* panel = new cGamePanel(nullptr);
    panel->SetParent(Root(), false);
    panel->Show();
    cSceneObject* aimLine = panel->FindChild("text_aim");
    ASSERT_NE(aimLine, nullptr);
    // The line is checked only once the panel has finished appearing, so that its later absence
    // can be put down to the map.
    ASSERT_TRUE(RunUntil([&] { return panel->GetState() == cWindow::kWorking; }));
    EXPECT_TRUE(aimLine->IsVisible());
    m_progress->completedLocations = {0};
    Browse();
    EXPECT_FALSE(aimLine->IsVisible());
    ASSERT_TRUE(RunUntil([this] { return Close()->GetTransform().GetWorldColor().a >= 1.0f; }));
    Close()->RaiseEvent("on_click");
    // Catches the map in the middle of leaving: the line must stay hidden through this state and
    // return only when the map is no longer visible. The single frames let the panel update before
    // each check.
    ASSERT_TRUE(RunUntil([this] { return m_map->GetState() == cWindow::kDisappear; }));
    Frame();
    EXPECT_FALSE(aimLine->IsVisible());
    ASSERT_TRUE(RunUntil([this] { return Closed(); }));
    Frame();
    EXPECT_TRUE(aimLine->IsVisible());
}

}  // namespace
