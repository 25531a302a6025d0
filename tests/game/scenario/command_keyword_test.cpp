/*
 * Drives the `command` element through small scripts and compares what it asks of the location
 * with the calls the recording host wrote down. A test goes through `Load`, which reads the script
 * and may already cause calls, then `Steps`, which runs the scenario and returns the trace of the
 * probes, then `host.Calls()`. The probe below the command shows when the command is done: "+next
 * next" means that it started and ran, an empty trace that the command still holds the step.
 * Waiting is steered from outside, by hiding a window or by changing a flag of the host.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/scenario/commands/command.h"
#include "scenario_fixture.h"

namespace {

using CommandKeyword = ScenarioTest;

// The script of one "command" with the probe as its child.
std::string CommandScript(const std::string& items) {
    // The probe comes after the items but inside the command, so it runs as the command's child
    // and not as the next command of the state.
    return "<state name='main'><command>" + items + "<probe id='next'/></command></state>";
}

TEST_F(CommandKeyword, SubCommandsAskTheLocationForTheirAction) {
    struct Case {
        const char* item;
        const char* calls;
    };
    // `calls` holds the joined calls of reading and of one step together. For an ispy start with
    // `b='list1'` the page is made while reading and the search switched on in the step; without
    // `b` no page is made and the list name stays empty. In the help rows `loc:box` and plain
    // `box` find the same object, while the prefix `sky` finds none and gives "-". The last three
    // rows ask for nothing, yet their child still runs.
    const Case cases[] = {
        {"<item name='show_panel'/>", "show panel"},
        {"<item name='hide_panel'/>", "hide panel"},
        {"<item name='back_mmenu'/>", "main menu"},
        {"<item name='fill_hint'/>", "fill hint"},
        {"<item name='enable_ispy_help'/>", "ispy help"},
        {"<item name='restart_game'/>", "restart"},
        {"<item name='ispy' a='start' b='list1'/>", "create page list1, ispy on list1"},
        {"<item name='ispy' a='start'/>", "ispy on "},
        {"<item name='ispy' a='random' b='5' c='3'/>", "needed 5, pick 3"},
        {"<item name='ispy' a='collect'/>", "search"},
        {"<item name='ispy' a='stop'/>", "ispy off"},
        {"<item name='help' a='lt' b='first' c='loc:box' d='gpanel:hint\\button'/>",
         "help lt first box button"},
        {"<item name='help' a='rt' b='' c='box'/>", "help rt  box -"},
        {"<item name='help' a='rt' b='' c='sky:box'/>", "help rt  - -"},
        {"<item name='combine' a='grapple' b='hook' c='rope'/>", "combine grapple hook rope"},
        {"<item name='add_to_cursor' a='box.lid'/>", "cursor add box.lid"},
        {"<item name='remove_cursor' a='box.lid'/>", "cursor remove box.lid"},
        {"<item name='remove_cursor'/>", "cursor remove "},
        {"<item name='hint'/>", ""},
        {"<item name='sparkle'/>", ""},
        {"<item/>", ""},
    };
    host.AddObject("box");
    // The nesting matters: `gpanel:hint\button` is looked up from the panel through `hint` down to
    // `button`.
    new cSceneObject("button", new cSceneObject("hint", &host.panel));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The commands read before go first: an ispy start takes its page off as it goes.
        host.states.clear();
        host.calls.clear();
        Load(CommandScript(c.item));
        EXPECT_EQ(Steps(1), "+next next");
        EXPECT_EQ(host.Calls(), c.calls);
    }
}

// With two items the later name becomes the sub-command, while the arguments of the earlier item
// stay. They keep the order of the script, `z` before `a`, and the `name` attribute is not counted
// among them, which leaves two.
TEST_F(CommandKeyword, ArgumentsAreTheItemsFurtherAttributesInOrderAndHintOnlyMarks) {
    Load(CommandScript("<item name='fly_start' z='chest' a='ignored'/><item name='hint'/>"));
    // A command of another type gives null here, and the assertion below then ends the test before
    // the pointer is used.
    cCommand* command = dynamic_cast<cCommand*>(host.currentRoot->GetChildren()[0].get());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetSubCommand(), "hint");
    EXPECT_TRUE(command->IsHintMarker());
    ASSERT_EQ(command->GetArguments().size(), 2u);
    EXPECT_EQ(command->GetArguments()[0].first, "z");
    EXPECT_EQ(command->GetArguments()[1].second, "ignored");

    // The value is taken from `z`, so the name of the argument does not matter. An item without
    // arguments leaves the start object empty.
    Load(CommandScript("<item name='fly_start' z='chest'/>"));
    Steps(1);
    EXPECT_EQ(host.flyStart, "chest");
    Load(CommandScript("<item name='fly_start'/>"));
    Steps(1);
    EXPECT_EQ(host.flyStart, "");
}

TEST_F(CommandKeyword, ComicsAndMoviesAreMadeWhileReadingAndWaitedFor) {
    // The host makes windows for these names; `lost`, used at the end, is not among them.
    host.windowNames = {"strip", "comet"};
    Load(CommandScript("<item name='comics' a='strip'/>"));
    EXPECT_EQ(host.Calls(), "make comics strip");
    EXPECT_EQ(Steps(2), " | ");
    cSceneObject* strip = host.windows.FindChild("comics strip");
    ASSERT_NE(strip, nullptr);
    // Hiding the window is how the command learns that the comic was closed; the ambient sounds
    // come back in the same step that runs the child.
    strip->SetVisible(false);
    EXPECT_EQ(Steps(1), "+next next");
    EXPECT_EQ(host.Calls(), "make comics strip, ambient off, comics strip, ambient on");

    for (const char* how : {"notclick", "click", ""}) {
        SCOPED_TRACE(how);
        Load(CommandScript(std::string("<item name='movie' a='comet' b='") + how + "'/>"));
        Steps(1);
        cSceneObject* movie = host.windows.FindChild("movie comet");
        ASSERT_NE(movie, nullptr);
        // Just the word `notclick` sets the property to "true"; `click` and an empty value both
        // give "false".
        EXPECT_EQ(movie->GetProperty("notclicked"),
                  std::string(how) == "notclick" ? "true" : "false");
        movie->SetVisible(false);
        EXPECT_EQ(Steps(1), "+next next");
    }

    // A comic that cannot be made gives nothing to wait for.
    host.calls.clear();
    Load(CommandScript("<item name='comics' a='lost'/>"));
    EXPECT_EQ(Steps(1), "+next next");
    EXPECT_EQ(host.Calls(), "ambient off, comics lost");
}

TEST_F(CommandKeyword, MapWaitsUntilTheMapCloses) {
    Load(CommandScript("<item name='map' a='3'/>"));
    EXPECT_EQ(Steps(1), "");
    EXPECT_EQ(host.Calls(), "ambient off, map 3");
    // The window has to exist by now: it is looked up after the step that opened the map.
    host.windows.FindChild("map")->SetVisible(false);
    EXPECT_EQ(Steps(1), "+next next");
    // The map brings no ambient sounds back: the location is shown anew after it.
    EXPECT_EQ(host.Calls(), "ambient off, map 3");
}

// Each of these sub-commands waits on a state of the host and not on a window or on time. The flag
// is raised before the first step, so the command starts and waits within that step, and the step
// after the flag falls runs the child.
TEST_F(CommandKeyword, WaitingSubCommands) {
    Load(CommandScript("<item name='help' a='rt' b='x' c='box'/>"));
    host.helpShown = true;
    EXPECT_EQ(Steps(1), "");
    host.helpShown = false;
    EXPECT_EQ(Steps(1), "+next next");

    Load(CommandScript("<item name='ispy' a='collect'/>"));
    host.ispyBusy = true;
    EXPECT_EQ(Steps(1), "");
    host.ispyBusy = false;
    EXPECT_EQ(Steps(1), "+next next");

    Load(CommandScript("<item name='ispy' a='stop'/>"));
    host.ispyClosing = true;
    EXPECT_EQ(Steps(1), "");
    host.ispyClosing = false;
    EXPECT_EQ(Steps(1), "+next next");
}

TEST_F(CommandKeyword, OnshowRunsItsChildrenOnceAfterEachShow) {
    Load(
        "<state name='main'><command><item name='onshow'/><probe id='shown'/></command>"
        "<probe id='other'/></state>");
    // One pending show is good for one run: the first step takes it and runs `shown`, and the two
    // after it pass the command by and reach `other`. Raising the flag again gives one more run.
    host.onshowPending = true;
    EXPECT_EQ(Steps(3), "+shown shown | +other other | +other other");
    host.onshowPending = true;
    EXPECT_EQ(Steps(2), "+shown shown | +other other");
}

TEST_F(CommandKeyword, AnIspyStartTakesItsListPageOffThePanelWhenDeleted) {
    Load(CommandScript("<item name='ispy' a='start' b='list1'/>"));
    EXPECT_EQ(host.Calls(), "create page list1");
    host.states.clear();
    // Clearing the states deleted the commands, so both pointers are emptied before they can be
    // used again.
    host.currentRoot = host.currentCommand = nullptr;
    EXPECT_EQ(host.Calls(), "create page list1, remove page list1");
}

}  // namespace
