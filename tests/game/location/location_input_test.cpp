// The input of a stand-in location: what a press does in a zoom that closes on any press, what
// holds the input back, and when the lens shows over a hovered object.
#include "game/location/location_input.h"

#include <gtest/gtest.h>

#include "core/input/input_manager.h"
#include "core/resources/xml_resource.h"
#include "game/location/game_flow.h"
#include "game/location/location_cheats.h"
#include "game/location/location_hints.h"
#include "game/location/location_objects.h"
#include "game/location/location_script.h"
#include "game/location/location_search.h"
#include "game/location/support/location_part_test.h"
#include "game/progress/game_state.h"
#include "game/support/panel_fixtures.h"
#include "game/support/recording_panel.h"
#include "platform/events.h"
#include "scene/cursor_manager.h"

namespace {

using location_testing::RecordingLocation;

// A location's parts wired as the location form wires them.
struct Parts {
    // The constructor body runs after every member is built, so the script whose address goes to
    // the location already exists. The location is only referred to and has to outlive the parts.
    explicit Parts(RecordingLocation& at) : location(at) { at.UseScript(&script); }

    RecordingLocation& location;
    // The order of these members matters: each is built from references to ones above it, the
    // script from the faders, the search from the objects, the input from nearly all of them.
    // Moving one up would hand it a part that is not built yet.
    std::vector<FadeRecord> faders;
    cLocationScript script{location, location, faders};
    cLocationObjects objects{location};
    cLocationSearch search{location, objects};
    cLocationHints hints{location, script, search};
    // The callback finds no played location. The cast gives the lambda a pointer return type; a
    // bare nullptr would make it std::nullptr_t.
    cGameFlow flow{[] { return static_cast<cPlayedLocation*>(nullptr); }};
    cLocationCheats cheats{location, search, flow};
    cLocationInput input{location, script, objects, search, cheats, hints};
};

class LocationInputTest : public location_testing::LocationPartTest {
protected:
    // The input manager is shared through its instance, so the button is let go and two frames are
    // run here. Otherwise the press of one test would still be held when the next begins.
    ~LocationInputTest() override {
        Mouse(platform::EventType::MouseButtonUp);
        cInputManager::Instance()->Update(0.0f);
        cInputManager::Instance()->Update(0.0f);
    }
    static void Mouse(platform::EventType type) {
        platform::Event event;
        event.type = type;
        event.button = 0;
        cInputManager::Instance()->HandleEvent(event);
    }
    // The left button goes down in this frame.
    static void Press() {
        // A case before this one may have left the button down. Releasing it and running a frame
        // first makes the following press a new one, not a continued hold.
        Mouse(platform::EventType::MouseButtonUp);
        cInputManager::Instance()->Update(0.0f);
        Mouse(platform::EventType::MouseButtonDown);
        cInputManager::Instance()->Update(0.0f);
    }

    game_testing::RecordingPanel panel;
};

TEST_F(LocationInputTest, AZoomThatClosesOnAnyPressHidesOnThePress) {
    const struct {
        const char* what;
        bool zoom;
        const char* justClose;
        const char* calls;
    } cases[] = {
        {"a zoom that closes on any press", true, "true", "well hide"},
        {"a zoom that does not", true, "false", ""},
        {"a top-level location, whatever its background says", false, "true", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingLocation yard("yard");
        // The same background is tried on a child of the yard and on the yard itself: only the
        // child hides, so having a parent is what counts as being a zoom here.
        RecordingLocation* at = c.zoom ? new RecordingLocation("well", &yard) : &yard;
        at->AddObject("back", {{"background", "true"}, {"just_close", c.justClose}});
        Parts parts(*at);
        // Sorting comes after the objects are added and before the press, so the background is
        // among the objects sorted.
        parts.objects.Sort(parts.search);
        Press();
        // The result is false even when the zoom hides, so the press has to be read from IsPressed
        // and the hiding from the recorded calls.
        EXPECT_FALSE(parts.input.Process());
        EXPECT_TRUE(parts.input.IsPressed());
        EXPECT_EQ(at->Calls(), c.calls);
    }
}

TEST_F(LocationInputTest, NoPressIsTakenWhileSomethingHoldsTheInputBack) {
    const struct {
        const char* what;
        void (*holdBack)(RecordingLocation&, game_testing::RecordingPanel&);
        bool clickForgotten;
    } cases[] = {
        {"the location does not work", [](auto& at, auto&) { at.working = false; }, false},
        {"a dialogue runs", [](auto& at, auto&) { at.dialogBusy = true; }, false},
        {"the panel covers the location", [](auto&, auto& on) { on.covering = true; }, false},
        // The zoom takes its own input; this location forgets its click.
        {"a zoom is open", [](auto& at, auto&) { at.openZoom = &at; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingLocation yard("yard");
        auto& well = *new RecordingLocation("well", &yard);
        // This background would hide the well on any press that got through, which gives the check
        // for no calls its meaning.
        well.AddObject("back", {{"background", "true"}, {"just_close", "true"}});
        Parts parts(well);
        parts.objects.Sort(parts.search);
        // The panel is shared by the cases. Without this reset, the open zoom case would still run
        // under the covering set by the case before it.
        panel.covering = false;
        c.holdBack(well, panel);
        // The names are set beforehand to show what is kept: the open zoom clears the click alone,
        // and the hovered name survives in all four cases.
        parts.script.SetClicked("rope");
        parts.script.SetHovered("rope");
        Press();
        EXPECT_FALSE(parts.input.Process());
        EXPECT_FALSE(parts.input.IsPressed());
        EXPECT_EQ(well.Calls(), "");
        EXPECT_EQ(parts.script.GetClicked(), c.clickForgotten ? "" : "rope");
        EXPECT_EQ(parts.script.GetHovered(), "rope");
    }
}

TEST_F(LocationInputTest, TheLensShowsOverAnObjectThatLeadsIntoAZoomOnceTheCursorHasWaited) {
    panel_fixtures::ResourceSet resources;
    // Only the well has a click that leads into a sublocation; the door is hovered later as the
    // object without one.
    resources.Add<cXmlResource>("yard",
                                "<script><state name=\"main\"><click><sublocation result=\"well\">"
                                "<item name=\"inside\"/></sublocation></click></state></script>");
    location.AddObject("well", {{"tooltip", "true"}});
    location.AddObject("door", {{"tooltip", "true"}});
    location.AddObject("inside", {{"ignore", "true"}});
    Parts parts(location);
    parts.script.Read();
    parts.objects.Sort(parts.search);
    parts.script.SetState("main");

    // Showing starts the wait. After 0.4 seconds there is no lens yet; the next 0.2 bring the
    // total to 0.6, and it appears.
    parts.input.OnShow();
    parts.script.SetHovered("well");
    cCursorManager::Instance()->SetCursor("cursor");
    parts.input.UpdateCursor(0.4f);  // a moment after showing: the cursor waits
    EXPECT_FALSE(parts.input.IsLensActive());
    parts.input.UpdateCursor(0.2f);
    EXPECT_TRUE(parts.input.IsLensActive());
    EXPECT_EQ(cCursorManager::Instance()->GetCurrentName(), "lens");

    parts.script.SetHovered("door");
    // The wait is not repeated on leaving the well: a single update of 0.1 seconds takes the lens
    // away and brings the plain cursor back.
    parts.input.UpdateCursor(0.1f);
    EXPECT_FALSE(parts.input.IsLensActive());
    EXPECT_EQ(cCursorManager::Instance()->GetCurrentName(), "cursor");
}

}  // namespace
