// The location form on the sample game's courtyard: how it sorts its objects, how its states
// and clicks drive the script, the well zoom, the hidden-object search, saving and restoring,
// the cheat keys, ambient sounds and the deletion of closed locations.
#include "game/location/location_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/files/memory_stream.h"
#include "core/resources/resource_handle.h"
#include "core/resources/xml_resource.h"
#include "core/strings.h"
#include "game/minigames/minigame.h"
#include "game/minigames/support/scene_override.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/progress/object_state.h"
#include "game/support/game_harness.h"
#include "game/support/panel_fixtures.h"
#include "game/support/recording_panel.h"
#include "game/windows/dialog_manager.h"
#include "graphics/model/model_resource.h"
#include "scene/draw_list.h"
#include "scene/recording_objects.h"
#include "scene/scene_manager.h"
#include "sound/sound_player.h"

namespace {

using game_testing::GameHarness;
using game_testing::RecordingPanel;

bool g_deleted = false;

void OnDeleted(cSceneObject*) {
    g_deleted = true;
}

class LocationFormTest : public GameHarness {
protected:
    // A top-level location attached below the root and shown, once it works.
    cLocationForm* Open(const std::string& name) {
        auto* location = new cLocationForm(name, nullptr);
        location->SetParent(Root(), false);
        location->Show();
        EXPECT_TRUE(RunUntil([&] { return location->GetState() == cWindow::kWorking; }));
        return location;
    }

    // The state root becomes the command stepped next, as a restored game would have it.
    static void Enter(cLocationForm* location, const std::string& state) {
        location->SetState(state);
        location->SetCurrentCommand(location->GetCurrentStateRoot());
    }

    static cSceneObject* Object(cLocationForm* location, const std::string& name) {
        cSceneObject* object = location->FindChild(name);
        EXPECT_NE(object, nullptr) << name;
        return object;
    }

    // The courtyard in its main state under a page with a dialogue manager made after its
    // introduction has passed, so that only the clicks of a test start a dialogue.
    cLocationForm* OpenCourtyardWithDialogues() {
        auto* page = new cWindow("effect", Root(), false);
        new cSceneObject("target", new cSceneObject("rt", page));
        page->Show();
        cLocationForm* location = Open("location1");
        Enter(location, "main");
        (new cDialogManager(page))->Show();
        return location;
    }

    static bool IsClickable(cLocationForm* location, const std::string& name) {
        const auto& list = location->GetClickableObjects();
        return std::any_of(list.begin(), list.end(),
                           [&](cSceneObject* object) { return object->GetName() == name; });
    }

    RecordingPanel panel;
};

TEST_F(LocationFormTest, CourtyardSortsItsChildrenIntoSearchClickablesAndDecor) {
    cLocationForm* location = Open("location1");
    EXPECT_EQ(cLocationForm::Current(), location);
    EXPECT_EQ(location->GetBackground(), location->FindChild("bg"));

    // Hidden objects: never clickable, disabled and shown, grouped by their text.
    for (const char* name : {"cup", "coin", "feather_1", "feather_2", "shell", "leaf", "acorn"}) {
        EXPECT_FALSE(IsClickable(location, name)) << name;
        EXPECT_FALSE(Object(location, name)->IsEnabled()) << name;
        EXPECT_TRUE(Object(location, name)->IsVisible()) << name;
    }
    const auto& catalogue = location->GetIspyCatalogue();
    ASSERT_EQ(catalogue.size(), 6u);
    const auto feather = std::find_if(catalogue.begin(), catalogue.end(), [](const IspyGroup& g) {
        return WideToUtf8(g.text) == "Feather";
    });
    ASSERT_NE(feather, catalogue.end());
    EXPECT_EQ(feather->objects.size(), 2u);

    // Decor is neither clickable nor touched; clickables show only with a tooltip.
    for (const char* name : {"bg", "weathervane", "fountain", "indian", "bird_a"}) {
        EXPECT_FALSE(IsClickable(location, name)) << name;
    }
    for (const char* name : {"keeper", "garden_statue", "old_well", "gate", "curio_bag"}) {
        EXPECT_TRUE(IsClickable(location, name)) << name;
        EXPECT_TRUE(Object(location, name)->IsVisible() && Object(location, name)->IsEnabled());
    }
    for (const char* name : {"niche", "hook", "rope_on_well", "shed_open"}) {
        EXPECT_TRUE(IsClickable(location, name)) << name;
        EXPECT_FALSE(Object(location, name)->IsVisible() || Object(location, name)->IsEnabled());
    }
    // The birds' set is made below the location, hidden by the reset; the script's startup
    // shows it.
    EXPECT_TRUE(IsClickable(location, "birds"));
    EXPECT_TRUE(Object(location, "birds")->IsVisible());
    // Reading the script made the zoom, hidden below the courtyard.
    cSceneObject* zoom = location->FindChild("location1_well");
    ASSERT_NE(zoom, nullptr);
    EXPECT_FALSE(zoom->IsVisible());
    EXPECT_EQ(location->FindObject("location1_well.border.close"),
              zoom->FindChildByPath("border/close"));
    EXPECT_EQ(location->FindObject("location1_well.border.missing"), nullptr);
    EXPECT_EQ(location->FindState("no_such_state"), nullptr);
}

TEST_F(LocationFormTest, HoveringShowsTheTooltipOfTheFrontObject) {
    cLocationForm* location = Open("location1");
    MoveTo(150, 300);
    EXPECT_EQ(location->GetHoveredName(), "keeper");
    EXPECT_EQ(WideToUtf8(panel.tooltip), "The keeper");
    MoveTo(512, 700);  // the sky: only decor there
    EXPECT_EQ(location->GetHoveredName(), "");
    EXPECT_TRUE(panel.tooltip.empty());
}

TEST_F(LocationFormTest, StateSwitchesAndAClickFadesInTheNiche) {
    cLocationForm* location = Open("location1");
    Enter(location, "main");
    EXPECT_EQ(location->GetStateName(), "main");

    // The statue's game opens; the cheat key wins it.
    ClickOn(Object(location, "garden_statue"));
    cSceneObject* statue = Object(location, "statue");
    ASSERT_TRUE(RunUntil([&] { return statue->IsVisible(); }));
    SetCheatMode(true);
    PressKey(cMinigame::kKeySolve);
    ASSERT_TRUE(RunUntil([&] { return !statue->IsVisible(); }));
    ASSERT_TRUE(RunUntil(
        [&] { return Object(location, "niche")->IsVisible() && location->GetFaders().empty(); }));
    EXPECT_TRUE(Object(location, "niche")->IsVisible());
    EXPECT_TRUE(Object(location, "hook")->IsVisible());
    EXPECT_TRUE(Object(location, "hook")->IsEnabled());
    EXPECT_FALSE(Object(location, "garden_statue")->IsEnabled());

    location->SetState("no_such_state");
    EXPECT_EQ(location->GetStateName(), "");
    EXPECT_EQ(location->GetCurrentStateRoot(), nullptr);
}

// A framed game stands for a zoom and is drawn in its place; opened from the location being
// played, it leaves the location in sight around its frame.
TEST_F(LocationFormTest, AFramedGameIsDrawnInPlaceOfAZoomOnly) {
    const auto draws = [](cSceneObject* owner, const std::string& name) {
        cDrawList list;
        const cCamera* camera = nullptr;
        owner->CollectDrawables(list, camera);
        const auto& entries = list.GetEntries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const DrawEntry& entry) { return entry.object->GetName() == name; });
    };
    cLocationForm* location = Open("location1");
    Enter(location, "main");
    ClickOn(Object(location, "garden_statue"));
    auto* statue = dynamic_cast<cMinigame*>(Object(location, "statue"));
    ASSERT_NE(statue, nullptr);
    ASSERT_TRUE(RunUntil([&] { return statue->GetState() == cWindow::kWorking; }));
    EXPECT_TRUE(draws(location, "bg"));
    EXPECT_TRUE(draws(location, "border"));
    statue->FindChildByPath("border/close")->RaiseEvent("on_click");
    ASSERT_TRUE(RunUntil([&] { return !statue->IsVisible(); }));

    Object(location, "rope_on_well")->SetVisible(true);
    ASSERT_TRUE(
        RunUntil([&] { return location->GetCurrentCommand() == location->GetCurrentStateRoot(); }));
    ClickOn(Object(location, "old_well"));
    auto* zoom = dynamic_cast<cLocationForm*>(location->FindChild("location1_well"));
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(RunUntil([&] { return zoom->GetState() == cWindow::kWorking; }));
    ClickOn(Object(zoom, "dirty_key"));
    auto* key = dynamic_cast<cMinigame*>(Object(zoom, "key"));
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(RunUntil([&] { return key->GetState() == cWindow::kWorking; }));
    EXPECT_FALSE(draws(zoom, "well_bg"));
    EXPECT_TRUE(draws(zoom, "platok"));
    EXPECT_TRUE(draws(location, "bg"));
}

// The fountain's spray lies under a game opened over the courtyard, as the fountain does.
TEST_F(LocationFormTest, TheLocationsParticlesAreDrawnBeforeAWindowOverIt) {
    cLocationForm* location = Open("location1");
    Enter(location, "main");
    ClickOn(Object(location, "garden_statue"));
    cSceneObject* statue = Object(location, "statue");
    ASSERT_TRUE(RunUntil([&] {
        return dynamic_cast<cWindow*>(statue)->GetState() == cWindow::kWorking;
    }));
    cDrawList list;
    const cCamera* camera = nullptr;
    Root()->CollectDrawables(list, camera);
    list.Sort();
    int lastSpray = -1;
    int firstOfGame = -1;
    int index = 0;
    for (const DrawEntry& entry : list.GetEntriesInDrawOrder()) {
        if (entry.object->GetName() == "spray") lastSpray = index;
        if (firstOfGame < 0 && entry.object->IsBelow(statue)) firstOfGame = index;
        ++index;
    }
    ASSERT_GE(lastSpray, 0);
    ASSERT_GE(firstOfGame, 0);
    EXPECT_LT(lastSpray, firstOfGame);
}

// The spray takes the location's layer; an object whose own layer the scene gives it keeps it.
TEST_F(LocationFormTest, OnlyTheScenesEffectsTakeTheLocationsLayer) {
    const SceneOverride scene("layered_yard",
                              "<geometry name=\"floor\" model=\"movie_sky\" ignore=\"true\">"
                              "<psystem name=\"spray\" particles=\"spray\"/></geometry>"
                              "<render_target name=\"page\" ignore=\"true\"/>");
    auto* location = new cLocationForm("layered_yard", nullptr);
    cSceneObject* spray = location->FindObject("floor.spray", nullptr);
    ASSERT_NE(spray, nullptr);
    EXPECT_EQ(spray->GetLayer(), location->GetLayer());
    ASSERT_NE(location->FindChild("page"), nullptr);
    EXPECT_EQ(location->FindChild("page")->GetLayer(), 10);
    delete location;
}

TEST_F(LocationFormTest, AClickNoBranchTakesBringsARemarkOnlyWithAnItemOnTheCursor) {
    cLocationForm* location = OpenCourtyardWithDialogues();
    // The open shed takes no click (its search is over); the keeper or the gate would talk.
    cSceneObject* shed = Object(location, "shed_open");
    shed->SetVisible(true);
    shed->SetEnabled(true);
    ClickOn(shed);
    RunFor(0.2f);
    EXPECT_FALSE(g_dialogManager->IsBusy());

    panel.cursorItem = "rope";
    ClickOn(shed);
    EXPECT_TRUE(RunUntil([] { return g_dialogManager->IsBusy(); }, 1.0f));
}

TEST_F(LocationFormTest, TheWellBeforeItsRopeSaysWhyItStaysShut) {
    cLocationForm* location = OpenCourtyardWithDialogues();
    ClickOn(Object(location, "old_well"));
    EXPECT_TRUE(RunUntil([] { return g_dialogManager->IsBusy(); }, 1.0f))
        << "a line beside the sound";
    EXPECT_EQ(location->GetOpenZoom(), nullptr);
}

TEST_F(LocationFormTest, TheWellZoomOpensAndClosesByAPressOutsideOrItsCloseButton) {
    cLocationForm* location = Open("location1");
    Enter(location, "main");
    Object(location, "rope_on_well")->SetVisible(true);
    auto* zoom = dynamic_cast<cLocationForm*>(location->FindChild("location1_well"));
    ASSERT_NE(zoom, nullptr);

    ClickOn(Object(location, "old_well"));
    // A zoom fades in over 0.15 s.
    EXPECT_EQ(zoom->GetState(), cWindow::kAppear);
    const float alpha = zoom->GetTransform().GetColor().a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return zoom->GetState() == cWindow::kWorking; }));
    EXPECT_FLOAT_EQ(zoom->GetTransform().GetColor().a, 1.0f);
    EXPECT_EQ(location->GetOpenZoom(), zoom);

    ClickOn(zoom->FindChild("well_bg"));  // inside: stays open
    RunFor(0.5f);
    EXPECT_EQ(zoom->GetState(), cWindow::kWorking);

    ClickAt(60, 60);  // outside the well's picture
    ASSERT_TRUE(RunUntil([&] { return location->GetOpenZoom() == nullptr; }));
    EXPECT_FALSE(zoom->IsVisible());

    // The script's waiting `sublocation` ends with the step after the zoom has gone; a click
    // in that very step would not reach the state's `click`.
    ASSERT_TRUE(
        RunUntil([&] { return location->GetCurrentCommand() == location->GetCurrentStateRoot(); }));
    ClickOn(Object(location, "old_well"));
    ASSERT_TRUE(RunUntil([&] { return zoom->GetState() == cWindow::kWorking; }));
    zoom->FindChildByPath("border/close")->RaiseEvent("on_click");
    ASSERT_TRUE(RunUntil([&] { return location->GetOpenZoom() == nullptr; }));
    EXPECT_FALSE(zoom->IsVisible());
}

TEST_F(LocationFormTest, CursorObjectsAreKeptByTheirPathBelowTheCurrentLocation) {
    SelectPlayer();
    cLocationForm* location = Open("location1");
    auto* zoom = dynamic_cast<cLocationForm*>(location->FindChild("location1_well"));
    ASSERT_NE(zoom, nullptr);
    std::vector<std::string>& kept = cGameProgress::GetCurrent()->cursorObjects;
    location->AddToCursor("hook");
    zoom->AddToCursor("vent");
    location->AddToCursor("hook");
    EXPECT_EQ(kept, (std::vector<std::string>{"hook", "location1_well.vent"}));
    EXPECT_EQ(panel.attached.size(), 3u);
    zoom->RemoveFromCursor("vent");
    EXPECT_EQ(kept, std::vector<std::string>{"hook"});
    location->AddToCursor("location1_well.vent");
    // The empty path takes everything off the cursor.
    location->RemoveFromCursor("");
    EXPECT_TRUE(kept.empty());
    EXPECT_TRUE(panel.attached.empty());
}

TEST_F(LocationFormTest, SearchTakesTheFrontObjectAndEndsWhenEveryGroupIsFound) {
    cLocationForm* location = Open("location1");
    for (const char* name : {"cup", "coin", "feather_1", "feather_2"}) {
        Object(location, name)->SetEnabled(true);
        location->AddIspyGroup(name);
    }
    location->AddIspyGroup("no_such_object");  // logged, nothing added
    EXPECT_EQ(location->GetSearchList().size(), 3u);
    EXPECT_EQ(panel.listItems.size(), 4u);
    cLocationForm::StartIspySearch();
    ASSERT_TRUE(Game().searchStarted);

    // The coin lies in front of the cup where they overlap.
    ClickAt(430, 155);
    EXPECT_EQ(panel.flights, std::vector<std::string>{"coin"});
    EXPECT_FALSE(Object(location, "coin")->IsEnabled());
    EXPECT_EQ(location->GetFoundCount(), 1);
    ClickAt(430, 155);
    EXPECT_EQ(panel.flights.back(), "cup");
    EXPECT_EQ(location->GetFoundCount(), 2);

    // One feather leaves only its group's list; the second completes the group, and with it
    // the search.
    ClickOn(Object(location, "feather_1"));
    EXPECT_EQ(location->GetFoundCount(), 2);
    EXPECT_TRUE(Game().searchStarted);
    const int clears = panel.listClears;
    ClickOn(Object(location, "feather_2"));
    EXPECT_EQ(location->GetFoundCount(), 3);
    ASSERT_TRUE(RunUntil([] { return !Game().searchStarted; }));
    EXPECT_EQ(panel.listClears, clears + 1);
    ASSERT_TRUE(RunUntil([&] { return location->GetFaders().empty(); }));
    EXPECT_FALSE(Object(location, "coin")->IsVisible());
}

TEST_F(LocationFormTest, SearchStopsPickingOnceTheNeededGroupsAreFound) {
    cLocationForm* location = Open("location1");
    for (const char* name : {"shell", "leaf"}) {
        Object(location, name)->SetEnabled(true);
        location->AddIspyGroup(name);
    }
    location->SetIspyNeeded(1);
    panel.listIdle = false;  // a line still animates: the search waits for it
    cLocationForm::StartIspySearch();
    ClickOn(Object(location, "shell"));
    ClickOn(Object(location, "leaf"));
    EXPECT_EQ(panel.flights, std::vector<std::string>{"shell"});
    EXPECT_TRUE(Game().searchStarted);
    panel.listIdle = true;
    ASSERT_TRUE(RunUntil([] { return !Game().searchStarted; }));
}

// A location deleted under a help that points at one of its objects, in the middle of its
// search: nothing of it is pulsed afterwards, and no click goes to its search.
TEST_F(LocationFormTest, ADeletedLocationLeavesNoHelpTargetNorSearchBehind) {
    auto* page = new cWindow("effect", Root(), false);
    page->Show();
    auto* help = new cHelpManager(page);
    cLocationForm* location = Open("location1");
    Object(location, "cup")->SetEnabled(true);
    location->AddIspyGroup("cup");
    cLocationForm::StartIspySearch();
    ASSERT_TRUE(Game().searchStarted);
    cSceneObject* keeper = Object(location, "keeper");
    help->ShowHelp("d", "", keeper, keeper);
    RunFor(0.2f);
    delete location;
    EXPECT_FALSE(Game().searchStarted);
    RunFor(0.2f);
    EXPECT_TRUE(help->IsActive());
}

TEST_F(LocationFormTest, AnItemListPageCountsTheVisibleObjectsItPictures) {
    cLocationForm* location = Open("location1");
    Object(location, "leaf")->SetVisible(false);
    cSceneObject page("parts", nullptr);
    for (const char* name : {"cup", "coin", "leaf", "text_items_0", "no_such_object", "frame"}) {
        new cSceneObject(name, &page);
    }
    page.FindChild("frame")->SetProperty("background", "true");
    panel.pages["parts"] = &page;

    cLocationForm::SetIspyMode("parts", true, true);
    EXPECT_TRUE(Game().ispyMode);
    EXPECT_EQ(panel.shownList, "parts");
    // The leaf is hidden, the text line and the frame are no pictures, and the last picture
    // has no object (logged).
    EXPECT_EQ(location->GetNeededCount(), 2);
    EXPECT_EQ(location->GetSearchList().size(), 2u);
    EXPECT_FALSE(page.FindChild("cup")->IsVisible());
    EXPECT_TRUE(page.FindChild("leaf")->IsVisible());

    cLocationForm::SetIspyMode("", false, true);
    EXPECT_FALSE(Game().ispyMode);
    cLocationForm::SetIspyMode("no_such_page", true, true);  // logged: nothing to count
    EXPECT_EQ(location->GetNeededCount(), 0);
}

TEST_F(LocationFormTest, RandomGroupsAreEnabledAndListed) {
    cLocationForm* location = Open("location1");
    location->PickIspyGroups(2);
    ASSERT_EQ(location->GetSearchList().size(), 2u);
    for (const IspyGroup& group : location->GetSearchList()) {
        for (cSceneObject* object : group.objects) EXPECT_TRUE(object->IsEnabled());
    }
    location->PickIspyGroups(10);  // more than are left: all the others
    EXPECT_EQ(location->GetSearchList().size(), 6u);
}

TEST_F(LocationFormTest, SaveThenRestoreGivesTheSameObjectStates) {
    SelectPlayer();
    cLocationForm* location = Open("location1");
    Enter(location, "main");
    Object(location, "niche")->SetVisible(true);
    Object(location, "keeper")->SetEnabled(false);
    Object(location, "acorn")->SetVisible(false);
    location->Save();
    std::map<std::string, std::pair<bool, bool>> saved;
    for (cSceneObject* child : location->GetSavedChildren()) {
        saved[child->GetName()] = {child->IsEnabled(), child->IsVisible()};
    }
    delete location;
    ASSERT_EQ(cLocationForm::Current(), nullptr);

    auto* restored = new cLocationForm("location1", nullptr);
    restored->SetParent(Root(), false);
    EXPECT_EQ(restored->GetStateName(), "main");
    ASSERT_EQ(restored->GetSavedChildren().size(), saved.size());
    for (cSceneObject* child : restored->GetSavedChildren()) {
        EXPECT_EQ(saved[child->GetName()], std::make_pair(child->IsEnabled(), child->IsVisible()))
            << child->GetName();
    }
    EXPECT_EQ(cGameProgress::GetCurrent()->savedLocation, "location1");
}

TEST_F(LocationFormTest, WithoutSavedStateTheLocationResets) {
    SelectPlayer();
    cGameProgress::GetCurrent()->SetLocationState("location1", "no_such_state");
    cLocationForm* location = Open("location1");
    // The reset ran the startup state; with no dialogue or help to wait for, the
    // introduction passed on to the main state.
    EXPECT_EQ(location->GetStateName(), "main");
    EXPECT_FALSE(Object(location, "niche")->IsVisible());
    EXPECT_FLOAT_EQ(cGameProgress::GetCurrent()->hintCharge.Value(), 1.0f);
}

// A saved game that no longer fits the scene, here or in a zoom (an object without its
// record), falls back to a new start: the decor the reset does not touch keeps its look from
// the scene, not the saved one that a restore halfway would have put on it.
TEST_F(LocationFormTest, ARestoreThatCannotFinishAppliesNoSavedRecord) {
    for (const char* damaged : {"location1", "location1_well"}) {
        SCOPED_TRACE(damaged);
        SelectPlayer(std::string("player_") + damaged);
        cLocationForm* location = Open("location1");
        Enter(location, "main");
        location->Save();
        delete location;
        cGameProgress* progress = cGameProgress::GetCurrent();
        for (ObjectState& record : progress->locations["location1"].root.children) {
            if (record.name == "weathervane") record.visible = 0;
        }
        progress->locations[damaged].root.children.pop_back();

        location = Open("location1");
        EXPECT_TRUE(Object(location, "weathervane")->IsVisible());
        EXPECT_EQ(location->GetStateName(), "main") << "started anew";
        delete location;
    }
}

// A saved item whose name the data does not know (one flipped byte does it) would take a
// cell that shows nothing; it is left out, with a line, and the rest given back.
TEST_F(LocationFormTest, ARestoredInventoryLeavesOutItemsTheDataDoesNotHave) {
    SelectPlayer();
    cLocationForm* location = Open("location1");
    Enter(location, "main");
    location->Save();
    delete location;
    cGameProgress::GetCurrent()->inventory = {{"rope", 1}, {"ho\xCEk", 1}, {"hook", 2}};
    LogCapture log;

    location = Open("location1");
    EXPECT_EQ(panel.items, (std::map<std::string, int>{{"rope", 1}, {"hook", 2}}));
    EXPECT_EQ(LogCapture::Count("an item the game's data does not have; it is left out"), 1u);
}

// One flipped byte can take the mark off the command the saved script goes on with; the
// script would then never step again. The location starts anew instead, and plays.
TEST_F(LocationFormTest, ASavedScriptThatMarksNoCurrentCommandStartsAnewAndPlays) {
    SelectPlayer();
    cLocationForm* location = Open("location1");
    Enter(location, "main");
    Object(location, "niche")->SetVisible(true);
    location->Save();
    delete location;
    cMemoryStream& saved = cGameProgress::GetCurrent()->locations["location1"].commands;
    std::string bytes(saved.GetData(), size_t(saved.GetSize()));
    // The root is the current command: its mark follows its keyword.
    const size_t mark = 4 + std::string("state_declaration").size();
    ASSERT_EQ(bytes[mark], 1);
    bytes[mark] = 0;
    saved.SetSize(0);
    saved.Write(bytes.data(), int(bytes.size()));

    location = Open("location1");
    EXPECT_FALSE(Object(location, "niche")->IsVisible()) << "started anew";
    ClickOn(Object(location, "garden_statue"));
    EXPECT_TRUE(RunUntil([&] { return Object(location, "statue")->IsVisible(); }));
}

// A zoom that names the location it is made for, or one it lies in, would be made inside
// itself for ever; it is refused, with a line each.
TEST_F(LocationFormTest, AZoomNamingItselfOrALocationAroundItIsNotMade) {
    const char* floor = "<geometry name=\"floor\" model=\"movie_sky\" ignore=\"true\"/>";
    const SceneOverride yardScene("loop_yard", floor);
    const SceneOverride zoomScene("loop_zoom", floor);
    const std::string script =
        "<script><state name=\"main\"><sublocation><item name=\"loop_yard\"/></sublocation>"
        "<sublocation><item name=\"loop_zoom\"/></sublocation></state></script>";
    panel_fixtures::ResourceSet scripts;
    scripts.Add<cXmlResource>("loop_yard", script);
    scripts.Add<cXmlResource>("loop_zoom", script);
    LogCapture log;
    auto* location = new cLocationForm("loop_yard", nullptr);
    auto* zoom = dynamic_cast<cLocationForm*>(location->FindChild("loop_zoom"));
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(location->FindChild("loop_yard"), nullptr);
    EXPECT_EQ(zoom->FindChild("loop_yard"), nullptr);
    EXPECT_EQ(zoom->FindChild("loop_zoom"), nullptr);
    EXPECT_EQ(LogCapture::Count("is this location or one it lies in"), 3u);
    delete location;
}

// The script names the items it gives and takes: their models stay loaded, one hold each, for
// as long as the location lives.
TEST_F(LocationFormTest, TheModelsOfTheItemsItsScriptNamesStayLoadedWithTheLocation) {
    const SceneOverride scene("gear_yard",
                              "<geometry name=\"floor\" model=\"movie_sky\" ignore=\"true\"/>");
    panel_fixtures::ResourceSet scripts;
    scripts.Add<cXmlResource>(
        "gear_yard",
        "<script><state name=\"main\"><addinventory><item name=\"gear\"/></addinventory>"
        "<dropinventory><item name=\"gear#2\"/></dropinventory></state></script>");
    const ResourceHandle<cModelResource> gear("gear");
    ASSERT_TRUE(gear);
    const int before = gear->GetRefCount();
    auto* location = new cLocationForm("gear_yard", nullptr);
    EXPECT_EQ(gear->GetRefCount(), before + 1);
    delete location;
    EXPECT_EQ(gear->GetRefCount(), before);
}

struct LocationKeyCase {
    const char* location;
    int key;
    bool cheat;
    const char* next;
};

TEST_F(LocationFormTest, CheatKeysF5AndF6RequestTheNeighbouringLocation) {
    const LocationKeyCase cases[] = {
        {"location1", cLocationForm::kKeyF6, true, "location2"},
        {"location1", cLocationForm::kKeyF5, true, ""},
        {"location1", cLocationForm::kKeyF6, false, ""},
        {"yard", cLocationForm::kKeyF6, true, "location1"},  // shorter than "location"
        {"yard", cLocationForm::kKeyF5, true, ""},
        {"location14", cLocationForm::kKeyF6, true, ""},
        {"location14", cLocationForm::kKeyF5, true, "location13"},
    };
    for (const LocationKeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.location) + " key " + std::to_string(c.key));
        Game().nextLocationName.clear();
        Game().quickSwitch = false;
        // Only the request is under test: as while a loader runs, no change of location starts.
        Game().loading = true;
        SetCheatMode(c.cheat);
        cLocationForm* location = Open(c.location);
        PressKey(c.key);
        EXPECT_EQ(Game().nextLocationName, c.next);
        EXPECT_EQ(Game().quickSwitch, *c.next != '\0');
        delete location;
    }
}

TEST_F(LocationFormTest, CheatKeysEndTheSearchResetTheLocationAndFillTheHint) {
    SelectPlayer();
    SetCheatMode(true);
    cLocationForm* location = Open("location1");
    Object(location, "cup")->SetEnabled(true);
    location->AddIspyGroup("cup");
    cLocationForm::StartIspySearch();
    PressKey(cLocationForm::kKeyF3);
    EXPECT_FALSE(Game().searchStarted);
    EXPECT_TRUE(location->GetSearchList().empty());

    Object(location, "niche")->SetVisible(true);
    PressKey(cLocationForm::kKeyF2);
    EXPECT_FALSE(Object(location, "niche")->IsVisible());
    EXPECT_FALSE(Object(location, "cup")->IsEnabled());

    cGameProgress::GetCurrent()->hintCharge.Restore(0.2f);
    PressKey(cLocationForm::kKeyF4);
    EXPECT_FLOAT_EQ(cGameProgress::GetCurrent()->hintCharge.Value(), 1.0f);
}

// The restart key takes the courtyard back to its introduction, which waits for the location
// to be shown: it is shown again, as on arrival, and the introduction plays on into the game.
TEST_F(LocationFormTest, TheRestartKeyPlaysTheLocationFromItsStartAsOnArrival) {
    SelectPlayer();
    SetCheatMode(true);
    cLocationForm* location = Open("location1");
    ASSERT_EQ(location->GetStateName(), "main");
    Object(location, "niche")->SetVisible(true);
    PressKey(cLocationForm::kKeyF2);
    EXPECT_FALSE(Object(location, "niche")->IsVisible());
    EXPECT_TRUE(RunUntil([&] { return location->GetStateName() == "main"; }));
    ClickOn(Object(location, "garden_statue"));
    EXPECT_TRUE(RunUntil([&] { return Object(location, "statue")->IsVisible(); }));
}

TEST_F(LocationFormTest, AmbientSoundsPlayOnlyWithAPositiveInterval) {
    // The startup state gave the courtyard its birds and its wind.
    cLocationForm* location = Open("location1");
    Enter(location, "main");
    const cSoundPlayer::Handle wind("amb_wind"), birds("amb_birds");
    ASSERT_TRUE(wind && birds);
    const auto ambientPlays = [&] {
        return cSoundPlayer::Instance()->IsPlaying(wind) ||
               cSoundPlayer::Instance()->IsPlaying(birds);
    };
    // Long enough for the pause drawn at the show from the script's 25 s to run out.
    location->SetAmbientInterval(0.0f);
    RunFor(40.0f);
    EXPECT_FALSE(ambientPlays());

    location->SetAmbientInterval(0.5f);
    EXPECT_TRUE(RunUntil(ambientPlays, 3.0f));
}

TEST_F(LocationFormTest, AClosedLocationIsDeletedAlsoWhenASuccessorIsCurrent) {
    cLocationForm* first = Open("location1");
    g_deleted = false;
    first->SetEvent("on_delete", MakeDelegate(&OnDeleted));
    Game().quickSwitch = true;
    first->Hide();
    EXPECT_EQ(Game().pendingLeaveLocation, first);
    cLocationForm* second = Open("yard");
    EXPECT_EQ(cLocationForm::Current(), second);
    ASSERT_TRUE(RunUntil([] { return g_deleted; }));
    EXPECT_EQ(Game().pendingLeaveLocation, nullptr);
}

}  // namespace
