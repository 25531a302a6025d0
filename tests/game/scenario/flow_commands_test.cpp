/*
 * Runs the commands that steer a scenario and checks which branch each takes, when it holds the
 * step and where the next step begins. The host's fields play the part of the outside world: the
 * clicked object, the time, the zooms and minigames, the wait set. A test sets them between calls
 * of `Steps`, whose trace shows a probe as "+name name" and parts the steps with " | ", so " | "
 * alone means two steps without a probe. A waiting command is taken up again in the next step, and
 * once a branch has run to its end the walk begins again at the root of the state.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scenario_fixture.h"

namespace {

using FlowCommands = ScenarioTest;

TEST_F(FlowCommands, ClickRunsTheChildrenNamedByTheClickedObject) {
    struct Case {
        const char* what;
        const char* required;  // the click element's "name"; null for none
        const char* cursor;
        bool lens;
        const char* clicked;
        const char* trace;
    };
    // The clicked name is the result of the click and is matched against the `result` of its
    // children, so `door` finds no branch and the walk goes on. The item on the cursor has to
    // equal the wanted one: an unwanted item spoils the click just as a missing one does. Through
    // the lens the wanted item is not asked for.
    const Case cases[] = {
        {"nothing clicked", nullptr, "", false, "", "+next next"},
        {"the box clicked with nothing on the cursor", nullptr, "", false, "box", "+box box"},
        {"an object without a branch", nullptr, "", false, "door", "+next next"},
        {"an item on the cursor that the click does not want", nullptr, "key", false, "box",
         "+next next"},
        {"the wanted item on the cursor", "key", "key", false, "box", "+box box"},
        {"the wanted item missing", "key", "", false, "box", "+next next"},
        {"the lens ignores the wanted item", "key", "", true, "box", "+box box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With null the attribute is left out altogether, which is a click that wants no item.
        const std::string name = c.required ? std::string(" name='") + c.required + "'" : "";
        Load("<state name='main'><click" + name +
             "><probe id='box' result='box'/></click><probe id='next'/></state>");
        host.cursorItem = c.cursor;
        host.lens = c.lens;
        host.clickedName = c.clicked;
        host.clickConsumed = false;
        EXPECT_EQ(Steps(1), c.trace);
        // The click is used up just when a branch was taken, so a click on `door` stays free for
        // others.
        EXPECT_EQ(host.clickConsumed, std::string(c.trace) == "+box box");
    }
}

// Here the items list the objects, and the child needs no `result` to run for either of them.
// Unlike `click`, this command leaves the click unconsumed even after a hit.
TEST_F(FlowCommands, ClickButRunsItsChildrenForTheListedObjects) {
    Load(
        "<state name='main'><click_but><item name='a'/><item name='b'/><probe id='hit'/>"
        "</click_but><probe id='next'/></state>");
    for (const char* clicked : {"a", "b"}) {
        host.clickedName = clicked;
        EXPECT_EQ(Steps(1), "+hit hit") << clicked;
    }
    for (const char* clicked : {"c", ""}) {
        host.clickedName = clicked;
        EXPECT_EQ(Steps(1), "+next next") << clicked;
    }
    EXPECT_FALSE(host.clickConsumed);
}

TEST_F(FlowCommands, DelayWaitsForTimeForAClickOrForTheWaitSet) {
    Load("<state name='main'><delay><item name='1.5'/><probe id='timed'/></delay></state>");
    // The first step starts the delay, so its end lies at 10.0 + 1.5 = 11.5: at 11.4 it still
    // waits, at exactly 11.5 it is over. The wait set is not touched on the way.
    host.time = 10.0;
    EXPECT_EQ(Steps(1), "");
    host.time = 11.4;
    EXPECT_EQ(Steps(1), "");
    host.time = 11.5;
    EXPECT_EQ(Steps(1), "+timed timed");
    EXPECT_EQ(host.waitSetClears, 0);

    Load("<state name='main'><delay><item name='click'/><probe id='clicked'/></delay></state>");
    EXPECT_EQ(Steps(2), " | ");
    host.leftPressed = true;
    EXPECT_EQ(Steps(1), "+clicked clicked");
    // The button is let go so that a press can't end the delays below.
    host.leftPressed = false;

    // No seconds, and seconds that make no sense: the delay waits for the wait set only.
    for (const char* seconds : {"0", "", "soon", "-2", "inf", "nan", "1e40"}) {
        SCOPED_TRACE(seconds);
        Load(std::string("<state name='main'><delay><item name='") + seconds +
             "'/><probe id='idle'/></delay></state>");
        // The wait set has to be busy before the first step, or the delay would be over at once.
        host.waitSetBusy = true;
        EXPECT_EQ(Steps(2), " | ");
        host.waitSetBusy = false;
        // The count goes on over the rounds of the loop, so the check is for one more clear than
        // before this step.
        const int clears = host.waitSetClears;
        EXPECT_EQ(Steps(1), "+idle idle");
        EXPECT_EQ(host.waitSetClears, clears + 1);
    }
}

TEST_F(FlowCommands, StateSwitchesAndTheNextStepStartsThere) {
    // A `state` at the top declares, one inside another element switches. The children of the
    // switching one, here `never`, do not run.
    Load(
        "<state name='main'><probe id='m'><state name='other'><probe id='never'/></state>"
        "</probe></state><state name='other'><probe id='o'/></state>");
    EXPECT_EQ(Steps(2), "+m m m> | +o o");
    EXPECT_EQ(host.currentRoot, host.GetState("other"));
    EXPECT_EQ(host.currentCommand, host.currentRoot);

    Load("<state name='main'><state name='gone'/></state>");
    // The missing state is no matter while the script is read; it is reported when the step
    // reaches the switch, and from then on there is no current command.
    EXPECT_EQ(LogCount("Location 'loc' error. State 'gone' not found."), 0u);
    host.Step();
    EXPECT_EQ(LogCount("Location 'loc' error. State 'gone' not found."), 1u);
    EXPECT_EQ(host.currentCommand, nullptr);
}

TEST_F(FlowCommands, LocationAsksForTheChangeAndEndsTheStep) {
    // Of several items the last one names the location, so `first` is not asked for. The probe
    // after the command shows that the walk does not go past it.
    Load(
        "<state name='main'><location><item name='first'/><item name='location2'/>"
        "</location><probe id='after'/></state>");
    EXPECT_EQ(Steps(1), "");
    EXPECT_EQ(host.locationRequests, (std::vector<std::string>{"location2"}));
}

// A `state` without a name goes to the state declared without one; with none declared it is
// an undeclared state like any other.
TEST_F(FlowCommands, AStateWithoutANameGoesToTheStateDeclaredWithoutOne) {
    Load(
        "<state name='main'><probe id='m'><state/></probe></state>"
        "<state><probe id='nameless'/></state>");
    EXPECT_EQ(Steps(2), "+m m m> | +nameless nameless");
    EXPECT_EQ(host.currentRoot, host.GetState(""));

    Load("<state name='main'><state/><probe id='after'/></state>");
    host.Step();
    EXPECT_EQ(LogCount("Location 'loc' error. State '' not found."), 1u);
    EXPECT_EQ(host.currentCommand, nullptr);
}

// A `location` without a name asks for no location, which changes nothing, and ends the step
// as every `location` does; the script's reader says so.
TEST_F(FlowCommands, ALocationWithoutANameAsksForNoneAndEndsTheStep) {
    // Both ways of leaving out the name are here, no item at all and an item without a `name`,
    // hence two log lines.
    Load("<state name='main'><location/><location><item/></location><probe id='after'/></state>");
    EXPECT_EQ(LogCount("Location 'loc' error. Command 'location' names no location"), 2u);
    EXPECT_EQ(Steps(2), " | ");
    EXPECT_EQ(host.locationRequests, (std::vector<std::string>{"", ""}));
}

TEST_F(FlowCommands, SubLocationOpensItsZoomAndWaitsWhileItIsShown) {
    // Just `shelf` has something in it. The zoom `bare` is made as well, but it is never opened.
    host.zoomsWithObjects = {"shelf"};
    Load(
        "<state name='main'><sublocation><item name='shelf'/><probe id='closed'/></sublocation>"
        "</state><state name='empty'><sublocation><item name='bare'/><probe id='bare'/>"
        "</sublocation></state><state name='close'><sublocation><probe id='after'/>"
        "</sublocation></state>");
    // The zooms are made while the script is read.
    EXPECT_EQ(host.zoomCalls, (std::vector<std::string>{"make shelf", "make bare"}));
    cSceneObject* shelf = host.root.FindChild("shelf");
    ASSERT_NE(shelf, nullptr);
    // A zoom is made hidden; opening it is what shows it.
    EXPECT_FALSE(shelf->IsVisible());

    EXPECT_EQ(Steps(2), " | ");
    EXPECT_EQ(host.zoomCalls.back(), "open shelf");
    shelf->SetVisible(false);
    EXPECT_EQ(Steps(1), "+closed closed");

    host.zoomCalls.clear();
    host.SetState("empty");
    // `SetState` picks the root, and the current command is set along with it so that the step
    // begins in the new state and not in the old one.
    host.currentCommand = host.currentRoot;
    EXPECT_EQ(Steps(1), "+bare bare");
    EXPECT_TRUE(host.zoomCalls.empty());

    // Without an item the command closes the open zoom and runs its child in the same step, with
    // nothing to wait for.
    host.SetState("close");
    host.currentCommand = host.currentRoot;
    EXPECT_EQ(Steps(1), "+after after");
    EXPECT_EQ(host.zoomCalls, (std::vector<std::string>{"close"}));
}

TEST_F(FlowCommands, GameWaitsForTheMinigameAndBranchesOnItsResult) {
    host.minigameKeys = {"lock"};
    // The children are chosen by the result of the minigame: `win` when it was solved, the empty
    // result when the player left it.
    Load(
        "<state name='main'><game><item name='lock' arg='code'/>"
        "<probe id='won' result='win'/><probe id='left' result=''/></game></state>");
    EXPECT_EQ(host.minigameCalls, (std::vector<std::string>{"make lock"}));
    cSceneObject* lock = host.root.FindChild("lock");
    ASSERT_NE(lock, nullptr);

    EXPECT_EQ(Steps(2), " | ");
    EXPECT_EQ(host.minigameCalls.back(), "open lock code");
    lock->SetVisible(false);
    // No result was set for `lock`, so closing it counts as leaving.
    EXPECT_EQ(Steps(1), "+left left");

    // The branch is done and the walk is back at the root, so the next step opens the same game
    // again and waits; hiding it now ends it as won.
    host.minigameResults[lock] = "win";
    EXPECT_EQ(Steps(1), "");
    lock->SetVisible(false);
    EXPECT_EQ(Steps(1), "+won won");
    EXPECT_EQ(host.minigameCalls.back(), "result lock");
}

TEST_F(FlowCommands, AKeyThatMakesNoGameCountsAsWon) {
    // No key is known to the host, so `puzzle` can't be made. Counting it as won lets the scenario
    // go on where it would otherwise be stuck. The second game has no item, and that is not
    // reported.
    Load(
        "<state name='main'><game><item name='puzzle'/><probe id='won' result='win'/>"
        "<probe id='left' result=''/></game><game><probe id='nameless' result='win'/></game>"
        "</state>");
    EXPECT_EQ(LogCount("Location 'loc' error. Command 'game' makes no minigame 'puzzle'"), 1u);
    EXPECT_EQ(LogCount("Location 'loc' error. Command 'game' names no minigame"), 0u);
    EXPECT_EQ(Steps(1), "+won won");
    // One attempt is made, while reading. The step neither tries again nor opens anything.
    EXPECT_EQ(host.minigameCalls, (std::vector<std::string>{"make puzzle"}));
}

TEST_F(FlowCommands, AClickOpensAGameWhoseWinRunsAChainInOneStep) {
    cSceneObject* statue = host.AddObject("garden_statue");
    // Both objects start hidden and disabled, so that the changes made by the chain can be told
    // from their first state.
    cSceneObject* niche = host.AddObject("niche", nullptr, false, false);
    cSceneObject* hook = host.AddObject("hook", nullptr, false, false);
    host.minigameKeys = {"statue"};
    // Each level hangs on the one above: the clicked object picks the game, its win picks the
    // fade, and the fade runs `enable`, which runs `disable`.
    Load(
        "<state name='main'><click>"
        "<game result='garden_statue'><item name='statue'/>"
        "<showfade result='win'><item name='niche'/><item name='hook'/>"
        "<enable><item name='hook'/><disable><item name='garden_statue'/></disable></enable>"
        "</showfade></game></click><probe id='idle'/></state>");
    cSceneObject* game = host.root.FindChild("statue");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Steps(1), "+idle idle");

    host.clickedName = "garden_statue";
    EXPECT_EQ(Steps(1), "");
    // The click is over, and the game still holds the step: the wait does not depend on the
    // clicked name.
    host.clickedName.clear();
    EXPECT_EQ(Steps(1), "");
    EXPECT_TRUE(game->IsVisible());

    host.minigameResults[game] = "win";
    game->SetVisible(false);
    // One step goes through fade, enable and disable. None of them waits, and no probe is in the
    // branch, so the trace is empty.
    EXPECT_EQ(Steps(1), "");
    EXPECT_EQ(host.fades, (std::vector<std::pair<std::string, int>>{{"niche", 1}, {"hook", 1}}));
    EXPECT_TRUE(hook->IsEnabled());
    // The fade names both objects but `enable` just the hook, so the niche stays disabled.
    EXPECT_FALSE(niche->IsEnabled());
    EXPECT_FALSE(statue->IsEnabled());
    EXPECT_EQ(host.currentCommand, host.currentRoot);
    host.fades.clear();
    EXPECT_EQ(Steps(1), "+idle idle");
}

TEST_F(FlowCommands, ResultsNoCommandCanGiveAreReported) {
    // Next to the impossible results stand possible ones: `win` for a game, `false` for a
    // condition, an object's name for a click. A click can't give an empty result, and a delay
    // gives nothing but that.
    Load(
        "<state name='main'><game><item name='x'/><hide result='lose'/><hide result='win'/>"
        "</game><isvisible><show result='yes'/><show result='false'/></isvisible>"
        "<click><show/><show result='door'/></click><delay><show result='true'/></delay>"
        "</state>");
    EXPECT_EQ(LogCount("'hide' never runs: 'game' gives no result 'lose'"), 1u);
    EXPECT_EQ(LogCount("'show' never runs: 'isvisible' gives no result 'yes'"), 1u);
    EXPECT_EQ(LogCount("'show' never runs: 'click' gives no result ''"), 1u);
    EXPECT_EQ(LogCount("'show' never runs: 'delay' gives no result 'true'"), 1u);
    // The total proves that the possible results were not reported too.
    EXPECT_EQ(LogCount("never runs"), 4u);
}

}  // namespace
