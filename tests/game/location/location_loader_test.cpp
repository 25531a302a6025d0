// The location loader over the sample game's data, behind the whole start-up: the main menu's
// start builds the first location on the loader's thread behind the map in its loading mode,
// the location is activated once the main thread has attached it, the map shows it when it is
// closed, a requested next location replaces the current one, the panel's buttons and the
// script's return reach the map and the main menu, and closing the game stops a loader.
#include "game/location/location_loader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/profiles/profile_manager.h"
#include "core/resources/xml_resource.h"
#include "core/xml/xml_document.h"
#include "game/game_core.h"
#include "game/location/location_form.h"
#include "game/panel/game_panel.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/startup/loading_form.h"
#include "game/startup/played_start.h"
#include "game/support/panel_fixtures.h"
#include "game/windows/diary_map_form.h"
#include "scene/cursor_manager.h"
#include "scene/recording_objects.h"
#include "scene/scene_resource.h"
#include "shell/main_menu.h"

namespace startup_test {
namespace {

// A next location of one picture; its start-up only covers the change with the map.
const char kNextScene[] =
    "<resources><resource name=\"fixture_next\" type=\"scene_resource\">"
    "<geometry name=\"floor\" model=\"movie_sky\" local=\"1 0 0 0 1 0 0 0 1 512 384 0\""
    " ignore=\"true\"/></resource></resources>";
const char kNextScript[] =
    "<script><state name=\"startup\"><command><item name=\"map\" a1=\"1\"/>"
    "<state name=\"main\"/></command></state><state name=\"main\"/></script>";

// Registered while it lives.
class FixtureScene {
public:
    explicit FixtureScene(const char* xml) {
        cXmlDocument document(*panel_fixtures::StreamOf(xml));
        cXmlNode* node = document.GetRoot().GetFirstChild();
        m_scene =
            std::make_unique<cSceneResource>(GetAttribute(*node, "name", ""), ResourceSource());
        m_scene->InitFromXml(node);
        m_scene->Register();
    }
    ~FixtureScene() { m_scene->Unregister(); }

private:
    std::unique_ptr<cSceneResource> m_scene;
};

size_t LocationCount(cSceneObject* parent) {
    size_t count = 0;
    for (cSceneObject* child : parent->GetChildren().GetList()) {
        if (dynamic_cast<cLocationForm*>(child)) ++count;
    }
    return count;
}

class LocationLoader : public PlayedStart {
protected:
    static cSceneObject* LocationsParent() {
        return cLocationLoader::GetPageWindow()->FindChildByPath("rt/target");
    }
};

TEST_F(LocationLoader, PlayBuildsTheFirstLocationBehindTheMapAndTheMapShowsIt) {
    ReachTheMainMenu();
    g_mainMenu->OnStartClicked(g_mainMenu);
    ASSERT_TRUE(RunUntil([] { return Game().loading; }, 2.0f));
    // The map covers the loading; the menu goes.
    EXPECT_TRUE(g_diaryMap->IsVisible());
    EXPECT_TRUE(g_diaryMap->IsLoadingMode());
    EXPECT_EQ(g_mainMenu->GetState(), cWindow::kDisappear);
    WaitForTheLoader();
    // Attached and activated on the main thread, still hidden.
    cLocationForm* location = cLocationForm::Current();
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->GetName(), "location1");
    EXPECT_EQ(location->GetParent(), LocationsParent());
    EXPECT_FALSE(location->IsVisible());
    EXPECT_FALSE(Game().loading);
    EXPECT_EQ(g_diaryMap->GetWindowAfterMap(), location);
    EXPECT_EQ(cGameProgress::GetCurrent()->savedLocation, "location1");
    EXPECT_EQ(cCursorManager::Instance()->GetCurrentName(), "cursor");
    // Laid out on the screen, below the page's centred render target.
    const Vec3 keeper = location->FindChild("keeper")->GetTransform().GetWorld().Translation();
    EXPECT_FLOAT_EQ(keeper.x, 150.0f);
    EXPECT_FLOAT_EQ(keeper.y, 300.0f);

    CloseTheMap();
    ASSERT_TRUE(RunUntil([location] { return Working(location); }, 5.0f));
    EXPECT_TRUE(cLocationLoader::GetPageWindow()->IsVisible());
    // The script's first state brings the panel in.
    ASSERT_TRUE(RunUntil([] { return cGamePanel::GetInstance()->IsVisible(); }, 5.0f));
}

// One flipped byte in the saved location's name would build a location of nothing: a black
// screen, and every later start would return there. The game goes on from the start location
// with the rest of the saved game, and saves that location from then on.
TEST_F(LocationLoader, ASavedLocationTheDataLacksIsLoggedAndTheGameGoesOnFromTheStart) {
    ReachTheMainMenu();
    cGameProgress* progress = cGameProgress::GetCurrent();
    progress->savedLocation = "location\xCE";
    progress->completedLocations = {0};
    progress->helpShown["tut_hint"] = true;
    LogCapture log;
    StartPlaying();
    ASSERT_EQ(cLocationForm::Current()->GetName(), "location1");
    EXPECT_EQ(LogCapture::Count("which the game's data does not have; it goes on from "
                                "'location1' instead"),
              1u);
    EXPECT_EQ(progress->savedLocation, "location1");
    EXPECT_EQ(progress->completedLocations, std::vector<int32_t>{0});
    EXPECT_TRUE(progress->helpShown["tut_hint"]);
    EXPECT_TRUE(RunUntil([] { return cGamePanel::GetInstance()->IsVisible(); }, 5.0f));
}

TEST_F(LocationLoader, ASecondStartWhileOneLoadsIsIgnored) {
    ReachTheMainMenu();
    game.OnGameStart(nullptr);
    game.OnGameStart(nullptr);
    EXPECT_FALSE(cLocationLoader::Start("location2", false));
    WaitForTheLoader();
    Frame();
    EXPECT_EQ(LocationCount(LocationsParent()), 1u);
    EXPECT_EQ(cLocationForm::Current()->GetName(), "location1");
}

TEST_F(LocationLoader, ARequestedLocationReplacesTheCurrentOne) {
    panel_fixtures::ResourceSet resources;
    resources.Add<cXmlResource>("fixture_next", kNextScript);
    const FixtureScene scene(kNextScene);
    ReachTheFirstLocation();
    cLocationForm* first = cLocationForm::Current();
    // As the script's `location` asks for it.
    Game().quickSwitch = true;
    Game().nextLocationName = "fixture_next";
    Frame();
    EXPECT_TRUE(Game().loading);
    EXPECT_EQ(Game().pendingLeaveLocation, first);
    EXPECT_EQ(cGameProgress::GetCurrent()->savedLocation, "fixture_next");
    // The quick switch hides it without the page turn.
    EXPECT_EQ(first->GetState(), cWindow::kDisappear);
    EXPECT_TRUE(cLocationLoader::GetPageWindow()->IsVisible());
    // The request stands until the next location is active, and starts nothing more.
    EXPECT_EQ(Game().nextLocationName, "fixture_next");
    WaitForTheLoader();
    cLocationForm* next = cLocationForm::Current();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetName(), "fixture_next");
    EXPECT_EQ(Game().nextLocationName, "");
    EXPECT_FALSE(Game().quickSwitch);
    // Its start-up opened the map, which shows it when it closes.
    EXPECT_TRUE(g_diaryMap->IsVisible());
    EXPECT_TRUE(g_diaryMap->IsLoadingMode());
    EXPECT_EQ(g_diaryMap->GetWindowAfterMap(), next);
    // The old location goes once it has closed.
    ASSERT_TRUE(
        RunUntil([] { return LocationsParent()->FindChild("location1") == nullptr; }, 5.0f));
    CloseTheMap();
    ASSERT_TRUE(RunUntil([next] { return Working(next); }, 5.0f));
    EXPECT_EQ(next->GetStateName(), "main");
}

TEST_F(LocationLoader, ThePanelOpensTheMapForBrowsingAndReturnsToTheMainMenu) {
    ReachTheFirstLocation();
    ASSERT_TRUE(RunUntil([] { return Working(cGamePanel::GetInstance()); }, 5.0f));
    cGamePanel* panel = cGamePanel::GetInstance();
    panel->OnRoomButton(nullptr);
    EXPECT_TRUE(g_diaryMap->IsVisible());
    EXPECT_FALSE(g_diaryMap->IsLoadingMode());
    ASSERT_TRUE(RunUntil([] { return MapCloseReady(); }, 3.0f));
    EXPECT_TRUE(panel->IsMenuOrMapOpen());
    g_diaryMap->FindChild("close")->RaiseEvent("on_click");
    ASSERT_TRUE(RunUntil([] { return !g_diaryMap->IsVisible(); }, 3.0f));

    // The in-game options' "back to the main menu".
    panel->OnBackToMainMenu(nullptr);
    ASSERT_TRUE(RunUntil([] { return Working(g_mainMenu); }, 3.0f));
    ASSERT_TRUE(RunUntil([] { return cLocationForm::Current() == nullptr; }, 3.0f));
    // The location saved itself as it went; Play resumes it.
    EXPECT_EQ(cGameProgress::GetCurrent()->savedLocation, "location1");
    g_mainMenu->OnStartClicked(g_mainMenu);
    ASSERT_TRUE(RunUntil([] { return Game().loading; }, 2.0f));
    WaitForTheLoader();
    ASSERT_NE(cLocationForm::Current(), nullptr);
    EXPECT_EQ(cLocationForm::Current()->GetName(), "location1");
}

TEST_F(LocationLoader, TheCreditsLabelShowsTheCreditsOverTheMenu) {
    ReachTheMainMenu();
    g_mainMenu->FindChildByPath("main_menu_back/text_profile_select")->RaiseEvent("on_click");
    auto* credits = dynamic_cast<cWindow*>(Root()->FindChild("credits"));
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->IsVisible());
    EXPECT_GT(credits->GetLayer(), 60);
    ASSERT_TRUE(RunUntil([credits] { return !credits->IsVisible(); }, 20.0f));
}

TEST_F(LocationLoader, ClosingTheGameWhileALocationLoadsStopsTheLoader) {
    ReachTheMainMenu();
    ASSERT_TRUE(cLocationLoader::Start("location1", true));
    // As the start-up's exit path does; what the loader queued goes with the scene.
    cLocationLoader::StopRunning();
    EXPECT_FALSE(cLocationLoader::IsRunning());
    EXPECT_EQ(cLocationForm::Current(), nullptr);
}

}  // namespace
}  // namespace startup_test
