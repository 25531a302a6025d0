// The location's script over a stand-in location and a script made in the test: its named
// states, the start from "startup", and when a frame's step runs and remarks on a useless item.
#include "game/location/location_script.h"

#include <gtest/gtest.h>

#include "core/resources/xml_resource.h"
#include "game/location/support/location_part_test.h"
#include "game/progress/game_state.h"
#include "game/support/panel_fixtures.h"

namespace {

using location_testing::LocationPartTest;

// Quoted with ' for readability; the reader takes ".
std::string ScriptText(std::string text) {
    for (char& c : text) {
        if (c == '\'') c = '"';
    }
    return "<script>" + text + "</script>";
}

class LocationScriptTest : public LocationPartTest {
protected:
    LocationScriptTest() { location.UseScript(&script); }

    void Read(const std::string& states) {
        resources.Add<cXmlResource>(location.GetName(), ScriptText(states));
        script.Read();
    }
    // The state root becomes the command stepped next, as a restored game has it.
    void Enter(const std::string& state) {
        script.SetState(state);
        script.SetCommand(script.GetStateRoot());
    }

    panel_fixtures::ResourceSet resources;
    std::vector<FadeRecord> faders;
    cLocationScript script{location, location, faders};
};

// With the key on the cursor, a click on the box is taken; a click on the door is not.
constexpr const char* kKeyOnBox =
    "<state name='main'><click name='key'><hide result='box'><item name='box'/></hide>"
    "</click></state>";

TEST_F(LocationScriptTest, StatesAreFoundByNameAndAnUndeclaredOneIsLogged) {
    Read(std::string(kKeyOnBox) + "<state name='other'/>");
    cScenarioCommand* main = script.FindState("main");
    ASSERT_NE(main, nullptr);
    EXPECT_NE(script.FindState("other"), main);
    EXPECT_EQ(script.FindState(""), nullptr);  // no state selected yet
    script.SetState("main");
    EXPECT_EQ(script.GetStateName(), "main");
    EXPECT_EQ(script.FindState(""), main);

    EXPECT_EQ(script.FindState("ghost"), nullptr);
    script.SetState("ghost");
    EXPECT_EQ(script.GetStateName(), "");
    EXPECT_EQ(script.GetStateRoot(), nullptr);
    EXPECT_EQ(LogCount("Location 'yard' error. State 'ghost' not found."), 2u);
}

TEST_F(LocationScriptTest, AResetStartsFromStartupAndWithoutItHasNothingToStep) {
    Read(std::string(kKeyOnBox) + "<state name='startup'><state name='main'/></state>");
    script.Reset();
    EXPECT_EQ(script.GetStateName(), "main");
    EXPECT_NE(script.GetCommand(), nullptr);

    cLocationScript bare(location, location, faders);
    bare.Reset();  // no script of that name: no states at all
    EXPECT_EQ(bare.GetCommand(), nullptr);
}

TEST_F(LocationScriptTest, AClickNoCommandTakesWithAnItemOnTheCursorGetsARemark) {
    const struct {
        const char* item;
        const char* clicked;
        bool remark;
    } cases[] = {
        {"key", "door", true},  // no branch for the door
        {"key", "box", false},  // the branch takes it
        {"", "door", false},    // nothing on the cursor
        {"key", "", false},     // no click
    };
    Read(kKeyOnBox);
    location.AddObject("box");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.clicked);
        location.calls.clear();
        Enter("main");
        location.cursorItem = c.item;
        script.SetClicked(c.clicked);
        script.Update();
        EXPECT_EQ(location.Calls(), c.remark ? "wrong remark: key on door" : "");
        EXPECT_EQ(script.GetClicked(), "");
    }
}

TEST_F(LocationScriptTest, NothingStepsWhileTheGameHoldsTheScriptBack) {
    Read(kKeyOnBox);
    location_testing::RecordingLocation zoom("zoom");
    const struct {
        const char* what;
        void (*holdBack)(location_testing::RecordingLocation&,
                         location_testing::RecordingLocation*);
    } cases[] = {
        {"the location being played does not work",
         [](auto& at, auto*) { at.playedWorking = false; }},
        {"a help arrow is shown", [](auto& at, auto*) { at.helpShown = true; }},
        {"a zoom is open", [](auto& at, auto* open) { at.openZoom = open; }},
        {"a search runs", [](auto&, auto*) { Game().searchStarted = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        location.calls.clear();
        location.playedWorking = true;
        location.helpShown = false;
        location.openZoom = nullptr;
        Game().searchStarted = false;
        Enter("main");
        cScenarioCommand* before = script.GetCommand();
        c.holdBack(location, &zoom);
        location.cursorItem = "key";
        script.SetClicked("door");
        script.Update();
        EXPECT_EQ(location.Calls(), "");
        EXPECT_EQ(script.GetCommand(), before);
        // The frame's click is forgotten all the same.
        EXPECT_EQ(script.GetClicked(), "");
    }
}

}  // namespace
