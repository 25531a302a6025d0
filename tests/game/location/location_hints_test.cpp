// The hint search on the sample courtyard: at every stage of the story the hint button points
// at the next useful action, and the lens cursor shows over the well once it leads somewhere.
// No minigame is played: the stages after a game are set up as its win leaves them. Then the
// hints part alone, over a stand-in location and a small script: what it points at and what it
// asks of the location when nothing is left.
#include "game/location/location_hints.h"

#include <gtest/gtest.h>

#include <string>

#include "core/resources/xml_resource.h"
#include "game/location/location_form.h"
#include "game/location/location_objects.h"
#include "game/location/location_script.h"
#include "game/location/location_search.h"
#include "game/location/support/location_part_test.h"
#include "game/panel/game_panel.h"
#include "game/panel/help_manager.h"
#include "game/panel/inventory_cell.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/scenario/hint_record.h"
#include "game/support/courtyard_with_panel.h"
#include "game/support/panel_fixtures.h"
#include "game/support/recording_panel.h"
#include "game/windows/dialog_manager.h"
#include "graphics/math/matrix.h"
#include "scene/cursor_manager.h"
#include "shell/shell_scene.h"

namespace {

class LocationHintsTest : public game_testing::CourtyardWithPanel {
protected:
    void Enter(const std::string& state) {
        location->SetState(state);
        location->SetCurrentCommand(location->GetCurrentStateRoot());
    }
    cSceneObject* Object(const std::string& name, cSceneObject* in = nullptr) {
        cSceneObject* object = (in ? in : location)->FindChild(name);
        EXPECT_NE(object, nullptr) << name;
        return object;
    }
    static Vec3 At(const cSceneObject* object) {
        return object->GetTransform().GetWorld().Translation();
    }
    Vec3 Marker(const char* name) { return At(panel->FindChild(name)); }
    // The hint points at the object's place, in front of the scene; its charge is spent.
    void ExpectHintAt(const cSceneObject* object) {
        cGameProgress::GetCurrent()->hintCharge.Fill();
        EXPECT_TRUE(location->GiveHint());
        const Vec3 marker = Marker("hint_fx");
        EXPECT_FLOAT_EQ(marker.x, At(object).x) << object->GetName();
        EXPECT_FLOAT_EQ(marker.y, At(object).y) << object->GetName();
        EXPECT_FLOAT_EQ(marker.z, -1600.0f);
        EXPECT_EQ(cGameProgress::GetCurrent()->hintCharge.Value(), 0.0f);
    }
    void SolveStatue() {
        Object("garden_statue")->SetEnabled(false);
        for (const char* name : {"niche", "hook"}) Object(name)->SetVisible(true);
        Object("hook")->SetEnabled(true);
    }
    std::string CursorAfterHovering(const cSceneObject* object) {
        const Vec3 at = At(object) + object->GetLocalBounds().Center();
        MoveTo(at.x, at.y);
        RunFor(0.6f);
        return cCursorManager::Instance()->GetCurrentName();
    }
};

TEST_F(LocationHintsTest, TheHintFollowsTheStoryOfTheCourtyard) {
    // The introduction leads into the main state, whose newest goal is to talk to the keeper:
    // the script marks the keeper until they have talked.
    Enter("intro");
    ExpectHintAt(Object("keeper"));
    Enter("main");
    ExpectHintAt(Object("keeper"));
    // Without an item to use the second marker waits off screen.
    EXPECT_FLOAT_EQ(Marker("hint_fx_2").x, -1000.0f);
    // Talked to: the first game. The rope the shed's search gives is no thing to take at the
    // shed door before it opens.
    Object("keeper_news")->SetEnabled(false);
    ExpectHintAt(Object("garden_statue"));

    // The statue won: the hook in its niche is there to take.
    SolveStatue();
    ExpectHintAt(Object("hook"));
    // The hook taken: the shed again.
    Object("hook")->SetVisible(false);
    ExpectHintAt(Object("shed_door"));
    // The shed open, only the games of the curios are left; the statue's is done.
    Object("shed_door")->SetVisible(false);
    ExpectHintAt(Object("curio_bag"));

    // The grapple made: the well, and the second marker on the grapple's cell.
    panel->AddItem(kIdentityMatrix, "grapple", 1, false);
    ExpectHintAt(Object("old_well"));
    const cInventoryCell* cell = panel->FindCell("grapple");
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(Marker("hint_fx_2").x, At(cell).x);
    EXPECT_FLOAT_EQ(Marker("hint_fx_2").y, At(cell).y);
    EXPECT_FLOAT_EQ(Marker("hint_fx_2").z, -1600.0f);
    // Both marks show while their clip plays, and go once it has played.
    EXPECT_TRUE(panel->FindChild("hint_fx")->IsVisible());
    EXPECT_TRUE(panel->FindChild("hint_fx_2")->IsVisible());
    const auto marksGone = [&] {
        return !panel->FindChild("hint_fx")->IsVisible() &&
               !panel->FindChild("hint_fx_2")->IsVisible();
    };
    EXPECT_TRUE(RunUntil(marksGone, 8.0f));

    // The rope on the well: the zoom, and in the zoom the dirty key.
    panel->RemoveItem("grapple", 1);
    Object("rope_on_well")->SetVisible(true);
    ExpectHintAt(Object("old_well"));
    auto* zoom = dynamic_cast<cLocationForm*>(Object("location1_well"));
    ASSERT_NE(zoom, nullptr);
    ClickOn(Object("old_well"));
    ASSERT_TRUE(RunUntil([&] { return zoom->GetState() == cWindow::kWorking; }));
    ASSERT_EQ(location->GetOpenZoom(), zoom);
    ExpectHintAt(Object("dirty_key", zoom));
}

TEST_F(LocationHintsTest, ASearchPointsAtTheFirstObjectLeftEvenWithAScriptHint) {
    Enter("search");
    ASSERT_TRUE(RunUntil([] { return Game().searchStarted; }));
    ASSERT_FALSE(location->GetSearchList().empty());
    ExpectHintAt(location->GetSearchList().front().objects.front());
    EXPECT_EQ(location->GetSearchList().front().objects.front()->GetName(), "cup");
}

TEST_F(LocationHintsTest, AZoomWithNothingLeftPointsTheArrowAtItsCloseButton) {
    auto* page = new cWindow("effect", Root(), false);
    ApplySceneResource(*page, "page_rotate");
    page->Show();
    auto* help = new cHelpManager(page);
    help->Show();
    Enter("main");
    Object("rope_on_well")->SetVisible(true);
    auto* zoom = dynamic_cast<cLocationForm*>(Object("location1_well"));
    ASSERT_NE(zoom, nullptr);
    ClickOn(Object("old_well"));
    ASSERT_TRUE(RunUntil([&] { return zoom->GetState() == cWindow::kWorking; }));
    for (const char* name : {"dirty_key", "vent"}) Object(name, zoom)->SetEnabled(false);

    const Vec3 before = Marker("hint_fx");
    EXPECT_TRUE(location->GiveHint());
    EXPECT_TRUE(help->IsActive());
    EXPECT_TRUE(help->GetArrow("rt")->IsVisible());
    EXPECT_FLOAT_EQ(Marker("hint_fx").x, before.x) << "no marker moves";
    EXPECT_TRUE(zoom->IsVisible());
}

TEST_F(LocationHintsTest, AnEmptiedZoomWithoutACloseButtonHidesAndTheLocationHints) {
    Enter("main");
    Object("rope_on_well")->SetVisible(true);
    auto* zoom = dynamic_cast<cLocationForm*>(Object("location1_well"));
    ASSERT_NE(zoom, nullptr);
    ClickOn(Object("old_well"));
    ASSERT_TRUE(RunUntil([&] { return zoom->GetState() == cWindow::kWorking; }));
    for (const char* name : {"dirty_key", "vent"}) Object(name, zoom)->SetEnabled(false);
    delete zoom->FindChildByPath("border/close");

    EXPECT_FALSE(zoom->GiveHint());
    EXPECT_EQ(zoom->GetState(), cWindow::kDisappear);
    // Nothing is left in the well, so the well is no hint either.
    Object("keeper_news")->SetEnabled(false);
    ExpectHintAt(Object("garden_statue"));
}

TEST_F(LocationHintsTest, TheHintButtonGivesTheCurrentLocationsHint) {
    Enter("main");
    EXPECT_TRUE(panel->IsHintEnabled()) << "the shown location enables the hint button";
    cGameProgress::GetCurrent()->hintCharge.Fill();
    ASSERT_TRUE(RunUntil([&] { return panel->GetHintButton()->IsEnabled(); }));
    ClickOn(panel->GetHintButton());
    EXPECT_FLOAT_EQ(Marker("hint_fx").x, At(Object("keeper")).x);
    EXPECT_LT(cGameProgress::GetCurrent()->hintCharge.Value(), 0.01f);

    cGameProgress::GetCurrent()->hintCharge.Fill();
    panel->GetHintButton()->RaiseEvent("on_click");
    EXPECT_EQ(cGameProgress::GetCurrent()->hintCharge.Value(), 0.0f);

    // While someone talks the button gives nothing.
    auto* page = new cWindow("effect", Root(), false);
    new cSceneObject("target", new cSceneObject("rt", page));
    page->Show();
    (new cDialogManager(page))->Show();
    location->SayWrongRemark("old_well", "rope");
    ASSERT_TRUE(RunUntil([] { return g_dialogManager->IsBusy(); }, 1.0f));
    cGameProgress::GetCurrent()->hintCharge.Fill();
    panel->GetHintButton()->RaiseEvent("on_click");
    EXPECT_EQ(cGameProgress::GetCurrent()->hintCharge.Value(), 1.0f);
}

TEST_F(LocationHintsTest, TheLensShowsOverTheWellOnceTheRopeLeadsIntoIt) {
    Enter("main");
    EXPECT_EQ(CursorAfterHovering(Object("old_well")), "cursor");
    Object("rope_on_well")->SetVisible(true);
    EXPECT_EQ(CursorAfterHovering(Object("old_well")), "lens");
    EXPECT_TRUE(location->IsLensActive());
    EXPECT_EQ(CursorAfterHovering(Object("garden_statue")), "cursor");
    EXPECT_FALSE(location->IsLensActive());
}

// The panel's hint markers, as points and items.
class MarkerPanel : public game_testing::RecordingPanel {
public:
    void ShowHintAt(const Vec3& point, const std::string& item) override {
        markers.push_back(std::to_string(int(point.x)) + " " + std::to_string(int(point.z)) +
                          (item.empty() ? "" : " " + item));
    }
    std::vector<std::string> markers;
};

class HintsPartTest : public location_testing::LocationPartTest {
protected:
    HintsPartTest() {
        location.UseScript(&script);
        // A game behind the door, a coin to take from the box: taking goes first.
        resources.Add<cXmlResource>(
            "yard",
            "<script><state name=\"main\"><click><game result=\"door\"><item name=\"lock\"/>"
            "</game><addinventory result=\"box\"><item name=\"coin\"/></addinventory>"
            "</click></state></script>");
        script.Read();
        Place("door", 20.0f);
        Place("box", 10.0f);
        objects.Sort(search);
    }
    cSceneObject* Place(const std::string& name, float x) {
        cSceneObject* object = location.AddObject(name, {{"tooltip", "true"}});
        Matrix at;
        MakeTranslationMatrix(at, {x, 0.0f, 0.0f});
        object->GetTransform().SetWorldMatrix(at);
        return object;
    }
    void Enter(const std::string& state) {
        script.SetState(state);
        script.SetCommand(script.GetStateRoot());
    }
    std::string Kinds(const std::string& filter, int kind) {
        std::vector<HintRecord> records;
        hints.Collect(records, filter, kind);
        std::string text;
        for (const HintRecord& record : records) {
            text += (text.empty() ? "" : ", ") + std::to_string(record.kind) + " " + record.object;
        }
        return text;
    }

    MarkerPanel panel;
    panel_fixtures::ResourceSet resources;
    std::vector<FadeRecord> faders;
    cLocationScript script{location, location, faders};
    cLocationObjects objects{location};
    cLocationSearch search{location, objects};
    cLocationHints hints{location, script, search};
};

TEST_F(HintsPartTest, TheRecordsAreSortedByKindAndTheLensTakesOneObjectsOfOneKind) {
    Enter("main");
    EXPECT_EQ(Kinds("", 0), "1 box, 5 door");
    EXPECT_EQ(Kinds("door", HintRecord::kPlayMinigame), "5 door");
    EXPECT_EQ(Kinds("door", HintRecord::kOpenZoom), "");
    EXPECT_EQ(Kinds("box", HintRecord::kPlayMinigame), "");
}

TEST_F(HintsPartTest, TheMarkersPointAtTheBestRecordInFrontOfTheScene) {
    Enter("main");
    EXPECT_TRUE(hints.Give());
    EXPECT_EQ(panel.markers, (std::vector<std::string>{"10 -1200"}));
    EXPECT_EQ(location.Calls(), "");
}

TEST_F(HintsPartTest, AnOpenZoomHintsFirstAndItsOwnerOnlyWhenItHasNothing) {
    Enter("main");
    location_testing::RecordingLocation zoom("well");
    location.openZoom = &zoom;
    EXPECT_TRUE(hints.Give());
    EXPECT_EQ(zoom.Calls(), "well hint");
    EXPECT_TRUE(panel.markers.empty());

    zoom.hintGiven = false;
    EXPECT_TRUE(hints.Give());
    EXPECT_EQ(panel.markers, (std::vector<std::string>{"10 -1200"}));
}

TEST_F(HintsPartTest, DuringASearchTheHintPointsAtTheFirstObjectStillToFind) {
    Enter("main");
    location.AddObject("coin", {{"ispy", "true"}})->GetTransform().SetWorldMatrix([] {
        Matrix at;
        MakeTranslationMatrix(at, {70.0f, 0.0f, -5.0f});
        return at;
    }());
    search.AddGroup("coin");
    Game().ispyMode = true;
    location_testing::RecordingLocation zoom("well");
    location.openZoom = &zoom;
    EXPECT_TRUE(hints.Give());
    EXPECT_EQ(panel.markers, (std::vector<std::string>{"70 -5"}));
    EXPECT_EQ(zoom.Calls(), "");
}

TEST_F(HintsPartTest, WithNothingLeftOnlyAZoomWithoutACloseButtonHidesItself) {
    const struct {
        const char* what;
        bool current;
        bool closeButton;
        const char* calls;
        bool given;
    } cases[] = {
        {"the location being played", true, false, "", true},
        {"a zoom without a close button", false, false, "yard hide", false},
        {"a zoom with one, where the arrow points", false, true, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        location.calls.clear();
        location.current = c.current;
        if (c.closeButton && !location.FindChildByPath("border/close")) {
            location.AddObject("close", {}, location.AddObject("border"));
        }
        script.SetState("ghost");  // no state: nothing to walk
        EXPECT_EQ(hints.Give(), c.given);
        EXPECT_EQ(location.Calls(), c.calls);
        EXPECT_TRUE(panel.markers.empty());
    }
}

}  // namespace
