// The hidden-object search over a hand-made location: how groups join the search list, how the
// panel's item list page sets what the search needs, and when the search starts and ends.
#include "game/location/location_search.h"

#include <gtest/gtest.h>

#include "core/text/text_manager.h"
#include "game/location/location_objects.h"
#include "game/location/support/location_part_test.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/support/panel_fixtures.h"
#include "game/support/recording_panel.h"

namespace {

using game_testing::RecordingPanel;
using location_testing::LocationPartTest;

class LocationSearchTest : public LocationPartTest {
protected:
    LocationSearchTest() {
        // Two shells share their text, so finding either counts for it.
        auto texts = panel_fixtures::XmlOf(
            "<root><group><group name=\"texts\"><group name=\"default\"><group name=\"yard\">"
            "<phrase name=\"coin\" text=\"Coin\"/><phrase name=\"shell\" text=\"Shell\"/>"
            "<phrase name=\"shell2\" text=\"Shell\"/><phrase name=\"key\" text=\"Key\"/>"
            "</group></group></group></group></root>");
        cTextManager::Instance()->LoadTexts(*texts);
    }
    ~LocationSearchTest() override { delete cTextManager::InstancePointer(); }

    cSceneObject* Hidden(const std::string& name) {
        return location.AddObject(name, {{"ispy", "true"}});
    }
    // Sorting shows every hidden object; the script hides some later.
    void Sort(const char* outOfSight = nullptr) {
        objects.Sort(search);
        if (outOfSight) location.FindChild(outOfSight)->SetVisible(false);
    }
    // The search list: the objects of a group joined by " ", the groups by " | ".
    std::string Listed() const {
        std::string text;
        for (const IspyGroup& group : search.GetList()) {
            std::string names;
            for (const cSceneObject* object : group.objects) {
                names += (names.empty() ? "" : " ") + object->GetName();
            }
            text += (text.empty() ? "" : " | ") + names;
        }
        return text;
    }

    RecordingPanel panel;
    cLocationObjects objects{location};
    cLocationSearch search{location, objects};
};

TEST_F(LocationSearchTest, AGroupJoinsTheListOnlyForAVisibleChildAndOncePerObject) {
    Hidden("shell");
    Hidden("shell2");
    Hidden("coin");
    Sort("coin");
    search.AddGroup("shell");
    search.AddGroup("shell2");
    search.AddGroup("shell");
    search.AddGroup("coin");   // hidden: nothing to find
    search.AddGroup("ghost");  // logged
    EXPECT_EQ(Listed(), "shell shell2");
    EXPECT_EQ(panel.listItems,
              (std::vector<std::string>{"shell=Shell", "shell2=Shell", "shell=Shell"}));
    EXPECT_EQ(LogCount("Object 'ghost' not found"), 1u);
}

TEST_F(LocationSearchTest, PickingTakesOnlyCatalogueGroupsStillToFindAndEnablesThem) {
    cSceneObject* shell = Hidden("shell");
    cSceneObject* shell2 = Hidden("shell2");
    Hidden("coin");  // its group's first object is not in sight
    Hidden("key");
    Sort("coin");
    search.AddGroup("key");
    // More than there are candidates: every candidate, once.
    search.PickGroups(5);
    EXPECT_EQ(Listed(), "key | shell shell2");
    EXPECT_TRUE(shell->IsEnabled() && shell2->IsEnabled());
    EXPECT_EQ(panel.listItems,
              (std::vector<std::string>{"key=Key", "shell=Shell", "shell2=Shell"}));
}

TEST_F(LocationSearchTest, TheListPageSetsWhatTheSearchNeeds) {
    Hidden("shell");
    Hidden("coin");
    Hidden("key");
    Sort("coin");
    cSceneObject page("parts", nullptr);
    for (const char* name : {"shell", "coin", "key", "ghost", "text_items_1", "frame"}) {
        new cSceneObject(name, &page);
    }
    page.FindChild("frame")->SetProperty("background", "true");
    panel.pages["parts"] = &page;

    cLocationSearch::SwitchMode(&search, "parts", true, true);
    EXPECT_TRUE(Game().ispyMode);
    EXPECT_EQ(panel.shownList, "parts");
    // The objects in sight are needed and their pictures give way to the list's lines; the
    // picture of a hidden or missing object stays.
    EXPECT_EQ(search.GetNeededCount(), 2);
    EXPECT_EQ(Listed(), "shell | key");
    EXPECT_FALSE(page.FindChild("shell")->IsVisible());
    EXPECT_TRUE(page.FindChild("coin")->IsVisible());
    EXPECT_EQ(LogCount("has no object 'ghost' of its item list"), 1u);

    // Switching to the mode it is in changes nothing.
    search.ClearList();
    cLocationSearch::SwitchMode(&search, "parts", true, true);
    EXPECT_EQ(Listed(), "");
    cLocationSearch::SwitchMode(&search, "", false, true);
    EXPECT_FALSE(Game().ispyMode);
}

TEST_F(LocationSearchTest,
       TheSearchStartsWithSomethingListedAndEndsOnceEnoughIsFoundAndTheListIsStill) {
    Hidden("shell");
    Hidden("key");
    Sort();
    search.Start();
    EXPECT_FALSE(Game().searchStarted);

    search.AddGroup("shell");
    search.AddGroup("key");
    search.SetNeeded(1);
    search.Start();
    EXPECT_TRUE(Game().searchStarted);
    // Nothing found yet.
    search.UpdateEnd();
    EXPECT_TRUE(Game().searchStarted);

    // One of the one needed found, as a saved game has it: the end waits for the list's lines.
    cGameProgress saved;
    saved.foundCount = 1;
    saved.neededCount = 1;
    search.RestoreCounts(saved);
    panel.listIdle = false;
    search.UpdateEnd();
    EXPECT_TRUE(Game().searchStarted);
    panel.listIdle = true;
    search.UpdateEnd();
    EXPECT_FALSE(Game().searchStarted);
    EXPECT_EQ(Listed(), "");
    EXPECT_EQ(panel.listClears, 1);
}

}  // namespace
