/*
 * Runs short scripts with the show, hide, enable, disable, fade and condition commands against a
 * recording host and compares what they leave behind: object flags, started fades, log lines and
 * the probe trace. Run loads a state and steps it once, so the checks after it see a single
 * evaluation. The objects outlive a reloaded script, so the table loops set the flags again before
 * each row of object changes. A fade is just a record in host.fades and leaves the object's flags
 * alone, so a test ends a fade by clearing that list.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/scenario/commands/is_in_inventory.h"
#include "scenario_fixture.h"

namespace {

// The starting tree has one object with both flags on, one with both off, and a lid with both off
// below a box that is visible and enabled. The lid is reached by the path "box.lid", which lets
// tests cover nested names as well as direct children.
class ObjectCommands : public ScenarioTest {
protected:
    ObjectCommands() {
        shown = host.AddObject("shown", nullptr, true, true);
        hidden = host.AddObject("hidden", nullptr, false, false);
        cSceneObject* box = host.AddObject("box");
        lid = host.AddObject("lid", box, false, false);
    }

    // Runs the state once.
    void Run(const std::string& commands) {
        Load("<state name='main'>" + commands + "</state>");
        // A state that completes is evaluated again on the next step, so a test that needs a
        // repeat calls Step itself.
        host.Step();
    }

    cSceneObject* shown;
    cSceneObject* hidden;
    cSceneObject* lid;
};

TEST_F(ObjectCommands, ChangeTheNamedObjectsAndReportMissingOnesOnce) {
    struct Case {
        const char* command;
        bool shownVisible, shownEnabled, hiddenVisible, hiddenEnabled, lidVisible, lidEnabled;
    };
    // Visibility and enabling are independent: "show" turns hidden's visible flag on but leaves it
    // disabled, and "disable" leaves shown visible. Objects already in the wanted condition simply
    // keep it.
    const Case cases[] = {
        {"show", true, true, true, false, true, false},
        {"hide", false, true, false, false, false, false},
        {"enable", true, true, false, true, false, true},
        {"disable", true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        shown->SetVisible(true);
        shown->SetEnabled(true);
        hidden->SetVisible(false);
        hidden->SetEnabled(false);
        lid->SetVisible(false);
        lid->SetEnabled(false);
        LogLines().clear();
        const std::string keyword = c.command;
        // The lookup of "box.nothing" finds the box and then fails on its second segment, so a
        // missing child is covered as well as the valid path "box.lid". The three valid items must
        // still be changed.
        Run("<" + keyword + "><item name='shown'/><item name='hidden'/><item name='box.lid'/>" +
            "<item name='box.nothing'/></" + keyword + ">");
        // The command runs a second time here, which proves that the missing object is logged once
        // for the script and not once per run.
        host.Step();
        EXPECT_EQ(shown->IsVisible(), c.shownVisible);
        EXPECT_EQ(shown->IsEnabled(), c.shownEnabled);
        EXPECT_EQ(hidden->IsVisible(), c.hiddenVisible);
        EXPECT_EQ(hidden->IsEnabled(), c.hiddenEnabled);
        EXPECT_EQ(lid->IsVisible(), c.lidVisible);
        EXPECT_EQ(lid->IsEnabled(), c.lidEnabled);
        EXPECT_EQ(LogCount("Location 'loc' error. Object 'box.nothing' not found"), 1u);
        // The total is checked too, so an extra message about one of the found objects would fail
        // the row.
        EXPECT_EQ(LogLines().size(), 1u);
    }
}

// The first colour component is the opacity: show raises it from 0.5 to 1 and keeps the other
// three values. The skipped draw applies to an object that was hidden before the command, so the
// already visible one must not get it.
TEST_F(ObjectCommands, ShowMakesOpaqueAndSkipsTheFirstDrawOfAHiddenObject) {
    shown->SetColor(Color{0.5f, 0.25f, 0.5f, 0.75f});
    shown->UpdateWorldTree();
    hidden->SetColor(Color{0.0f, 1.0f, 1.0f, 1.0f});
    hidden->UpdateWorldTree();
    Run("<show><item name='shown'/><item name='hidden'/></show>");
    EXPECT_FALSE(shown->IsSkipDrawOnce());
    EXPECT_TRUE(hidden->IsSkipDrawOnce());
    EXPECT_EQ(shown->GetTransform().GetColor(), (Color{1.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(hidden->GetTransform().GetColor(), (Color{1.0f, 1.0f, 1.0f, 1.0f}));

    // Hiding also withdraws the pending skip that the show above left on the object.
    Run("<hide><item name='hidden'/></hide>");
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_FALSE(hidden->IsSkipDrawOnce());
}

TEST_F(ObjectCommands, FadesStartOnlyWhereTheyChangeSomethingAndReplaceTheWaitSet) {
    // Seeds a fade that the command has to drop; if the wait set were not cleared, "earlier" would
    // still be in the list compared below.
    host.fades.emplace_back("earlier", 1);
    Run("<showfade><item name='shown'/><item name='hidden'/></showfade>");
    EXPECT_EQ(host.waitSetClears, 1);
    EXPECT_EQ(host.fades, (std::vector<std::pair<std::string, int>>{{"hidden", 1}}));

    // The recorded fade did not make hidden visible, so fading out still finds one visible object.
    // Direction 1 is a fade in and 0 a fade out.
    Run("<hidefade><item name='shown'/><item name='hidden'/></hidefade>");
    EXPECT_EQ(host.waitSetClears, 2);
    EXPECT_EQ(host.fades, (std::vector<std::pair<std::string, int>>{{"shown", 0}}));
}

// A delay of 0 still waits while the wait set is busy, and the host counts as busy while it holds
// fades. Hiding a hidden object starts none, so the probe below the delay runs within the first
// step.
TEST_F(ObjectCommands, AFadeOutOfAHiddenObjectLeavesNothingForADelayToWaitFor) {
    const char* script =
        "<state name='main'><hidefade><item name='%'/>"
        "<delay><item name='0'/><probe id='after'/></delay></hidefade></state>";
    std::string hiddenScript = script;
    Load(hiddenScript.replace(hiddenScript.find('%'), 1, "hidden"));
    EXPECT_EQ(Steps(1), "+after after");

    std::string shownScript = script;
    Load(shownScript.replace(shownScript.find('%'), 1, "shown"));
    // Two steps with nothing traced leave just the separator between them. Once the fade is gone,
    // the next step resumes at the delay and reaches the probe.
    EXPECT_EQ(Steps(2), " | ");
    host.fades.clear();
    EXPECT_EQ(Steps(1), "+after after");
}

// The "_but" forms work through the host's clickable list and leave out the objects named as items
// and those with the "ispy" or "ignore" property. Of the four clickable objects here, just "other"
// may change.
TEST_F(ObjectCommands, ButFormsActOnEveryOtherClickableObject) {
    cSceneObject* spared = host.AddObject("spared", nullptr, false, false);
    cSceneObject* other = host.AddObject("other", nullptr, false, false);
    cSceneObject* ispy = host.AddObject("ispy", nullptr, false, false);
    ispy->SetProperty("ispy", "true");
    cSceneObject* ignored = host.AddObject("ignored", nullptr, false, false);
    ignored->SetProperty("ignore", "true");
    for (cSceneObject* object : {spared, other, ispy, ignored}) host.AddClickable(object);
    struct Case {
        const char* command;
        bool visible, enabled;
        std::vector<std::pair<std::string, int>> fades;
    };
    const Case cases[] = {
        {"show_but", true, false, {}},
        {"enable_but", false, true, {}},
        {"showfade_but", false, false, {{"other", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        for (cSceneObject* object : {spared, other, ispy, ignored}) {
            object->SetVisible(false);
            object->SetEnabled(false);
        }
        const std::string keyword = c.command;
        Run("<" + keyword + "><item name='spared'/></" + keyword + ">");
        EXPECT_EQ(other->IsVisible(), c.visible);
        EXPECT_EQ(other->IsEnabled(), c.enabled);
        EXPECT_EQ(host.fades, c.fades);
        for (cSceneObject* untouched : {spared, ispy, ignored}) {
            SCOPED_TRACE(untouched->GetName());
            EXPECT_FALSE(untouched->IsVisible());
            EXPECT_FALSE(untouched->IsEnabled());
        }
    }
    // The same rules from the opposite start, with both flags on. The fade row expects both flags
    // still on, because the host records the fade without carrying it out.
    const Case reverse[] = {
        {"hide_but", false, true, {}},
        {"disable_but", true, false, {}},
        {"hidefade_but", true, true, {{"other", 0}}},
    };
    for (const Case& c : reverse) {
        SCOPED_TRACE(c.command);
        for (cSceneObject* object : {spared, other, ispy, ignored}) {
            object->SetVisible(true);
            object->SetEnabled(true);
        }
        // The last row of the first table left a fade of "other" in the list, while "hide_but"
        // expects an empty one.
        host.fades.clear();
        const std::string keyword = c.command;
        Run("<" + keyword + "><item name='spared'/></" + keyword + ">");
        EXPECT_EQ(other->IsVisible(), c.visible);
        EXPECT_EQ(other->IsEnabled(), c.enabled);
        EXPECT_EQ(host.fades, c.fades);
        for (cSceneObject* untouched : {spared, ispy, ignored}) {
            SCOPED_TRACE(untouched->GetName());
            EXPECT_TRUE(untouched->IsVisible());
            EXPECT_TRUE(untouched->IsEnabled());
        }
    }
}

// A condition holds when all its items hold, so one hidden object gives "no" and an empty item
// list gives "yes". For visibility and enabling, names that are not found are passed over: two
// missing names give "yes", but a missing and a hidden one give "no".
TEST_F(ObjectCommands, ConditionsSelectTheChildrenOfTheirResult) {
    // With two coins, "coin#2" holds and "coin#3" does not. A name without a count asks for 0,
    // which still needs an entry in the inventory, so "lamp#0" fails.
    host.inventory = {{"key", 1}, {"coin", 2}};
    struct Case {
        const char* condition;  // "%" stands for the children
        const char* trace;
    };
    const Case cases[] = {
        {"<isvisible><item name='shown'/><item name='box'/>%</isvisible>", "+yes yes"},
        {"<isvisible><item name='shown'/><item name='hidden'/>%</isvisible>", "+no no"},
        {"<isenabled><item name='shown'/>%</isenabled>", "+yes yes"},
        {"<isenabled><item name='box.lid'/>%</isenabled>", "+no no"},
        {"<isenabled><item name='missing'/><item name='also.missing'/>%</isenabled>", "+yes yes"},
        {"<isvisible><item name='missing'/><item name='hidden'/>%</isvisible>", "+no no"},
        {"<isenabled>%</isenabled>", "+yes yes"},
        {"<isininventory><item name='key'/><item name='coin#2'/>%</isininventory>", "+yes yes"},
        {"<isininventory><item name='coin#3'/>%</isininventory>", "+no no"},
        {"<isininventory><item name='lamp'/>%</isininventory>", "+no no"},
        {"<isininventory><item name='key'/><item name='lamp#0'/>%</isininventory>", "+no no"},
        {"<isininventory>%</isininventory>", "+yes yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        std::string condition = c.condition;
        // Both probes are put in place of the mark, and the one whose result matches the
        // condition's answer shows up in the trace.
        condition.replace(condition.find('%'), 1,
                          "<probe id='yes' result='true'/><probe id='no' result='false'/>");
        Load("<state name='main'>" + condition + "</state>");
        EXPECT_EQ(Steps(1), c.trace);
    }
}

// The split is at the last hash, so "a#b#2" is the item "a#b" with count 2. A name with no hash,
// or with nothing after it, gets count 0.
TEST_F(ObjectCommands, ItemCountsFollowTheLastHash) {
    Load(
        "<state name='main'><isininventory><item name='coin#3'/><item name='a#b#2'/>"
        "<item name='key'/><item name='odd#'/></isininventory></state>");
    const auto* command =
        dynamic_cast<const cIsInInventory*>(host.currentRoot->GetChildren()[0].get());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetItems(), (std::vector<std::string>{"coin", "a#b", "key", "odd"}));
    EXPECT_EQ(command->GetCounts(), (std::vector<int>{3, 2, 0, 0}));
}

}  // namespace
