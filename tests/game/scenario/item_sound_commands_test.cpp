/*
 * Checks the commands for items, aims, dialogs, sounds and animations by what the recording host
 * was asked to do. Part of their work is done while `Load` reads the script, such as preloading
 * music, keeping item models and setting ambient sounds; the rest waits for a step to reach the
 * command. The tests therefore look at the host either before any step or after it. Two kinds of
 * waiting come in as well: a hint holds the step while its dialog plays, and sounds and animations
 * prepare the wait set.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenario_fixture.h"

namespace {

using ItemSoundCommands = ScenarioTest;

TEST_F(ItemSoundCommands, EachKeywordAsksTheLocationForItsAction) {
    struct Case {
        const char* script;
        const char* calls;
    };
    // The number after `#` is the count, 1 when it is left out; an aim without `arg` gets 0. Some
    // commands handle each item, while `addinventory` and `sound` go by the last one, so `a` and
    // `b#2` give just "take b 2". `changedialog` uses the first and the last item, which are the
    // same when there is one. After `random` the next item is the count to pick.
    const Case cases[] = {
        {"<addaim><item name='door' arg='2'/><item name='key'/></addaim>",
         "addaim door 2, addaim key 0"},
        {"<removeaim><item name='door'/><item name='key'/></removeaim>",
         "solveaim door, solveaim key"},
        {"<addinventory><item name='coin#3'/></addinventory>", "take coin 3"},
        {"<addinventory><item name='key'/></addinventory>", "take key 1"},
        {"<addinventory><item name='a'/><item name='b#2'/></addinventory>", "take b 2"},
        {"<addinventory/>", ""},
        {"<dropinventory><item name='coin#2'/></dropinventory>", "remove coin 2"},
        {"<additem><item name='cup'/><item name='vase'/></additem>", "group cup, group vase"},
        {"<additem><item name='random'/><item name='4'/></additem>", "pick 4"},
        {"<additem><item name='random'/></additem>", ""},
        {"<changedialog><item name='hello'/><item name='x'/><item name='later'/></changedialog>",
         "redirect hello later"},
        {"<changedialog><item name='hello'/></changedialog>", "redirect hello hello"},
        {"<changedialog/>", ""},
        {"<music><item name='theme'/></music>", "music theme"},
        {"<music/>", "music "},
        {"<sound><item name='a'/><item name='bell'/></sound>", "sound bell"},
        {"<soundloop><item name='rain'/></soundloop>", "loop rain"},
        {"<soundstop><item name='rain'/></soundstop>", "stop rain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        host.calls.clear();
        // The probe runs as the command's child once the command is done.
        std::string script = c.script;
        const size_t close = script.rfind("</");
        // The tag name runs from behind the "<" to the first space, slash or bracket: in
        // `<music/>` that is position 6, so five letters are taken.
        const std::string tag = script.substr(1, script.find_first_of(" />") - 1);
        if (close == std::string::npos) {
            // A self-closed element has no end tag to put the probe before, so it is written out
            // as a pair first.
            script = "<" + tag + "></" + tag + ">";
        }
        // The last end tag is the command's own, so the probe becomes its last child, behind the
        // items.
        script.insert(script.rfind("</"), "<probe id='next'/>");
        Load("<state name='main'>" + script + "</state>");
        EXPECT_EQ(Steps(1), "+next next");
        EXPECT_EQ(host.Calls(), c.calls);
    }
    // The table has one `random` without a count and one `changedialog` without an item, and the
    // log is counted over the whole loop.
    EXPECT_EQ(LogCount("'random' gives no count"), 1u);
    EXPECT_EQ(LogCount("names no dialog"), 1u);
}

TEST_F(ItemSoundCommands, AddInventoryGivesItemsFromTheFlyStartObject) {
    Load(
        "<state name='main'><addinventory><item name='coin#3'/>"
        "<isininventory><item name='coin#3'/><probe id='three' result='true'/></isininventory>"
        "</addinventory></state>");
    // With a start object set, the call names it as the place the items come from. The condition
    // below the command already finds the three coins in the same step.
    host.flyStart = "chest";
    EXPECT_EQ(Steps(1), "+three three");
    EXPECT_EQ(host.Calls(), "take coin 3 from chest");
}

TEST_F(ItemSoundCommands, MusicAndItemModelsAreKeptWhileTheScriptIsRead) {
    Load(
        "<state name='main'><music><item name='theme'/></music>"
        "<addinventory><item name='coin#3'/></addinventory>"
        "<dropinventory><item name='key'/></dropinventory><addinventory/></state>");
    EXPECT_EQ(host.preloaded, std::vector<std::string>{"theme"});
    // The count is cut off the name, and an `addinventory` without items keeps no model.
    EXPECT_EQ(host.keptModels, (std::vector<std::string>{"coin", "key"}));
    EXPECT_EQ(host.Calls(), "");
}

TEST_F(ItemSoundCommands, SoundEffectsSetTheAmbientSoundsWhileTheScriptIsRead) {
    // The first item is the interval, the others are sounds with 1.0 when `arg` is missing. Both
    // states are read, so their sounds add up, while the interval of the state read last, 25,
    // replaces the 40.
    Load(
        "<state name='main'><sound_effects><item name='40'/><item name='owl' arg='2.5'/>"
        "<item name='wind'/></sound_effects></state>"
        "<state name='other'><sound_effects><item name='25'/><item name='frog'/>"
        "</sound_effects></state>");
    EXPECT_FLOAT_EQ(host.ambientInterval, 25.0f);
    EXPECT_EQ(host.Calls(), "ambient owl 2.5, ambient wind 1.0, ambient frog 1.0");
    host.calls.clear();
    Load("<state name='main'><sound_effects><item/></sound_effects></state>");
    // An item without a name gives no number, and the interval becomes 180.
    EXPECT_FLOAT_EQ(host.ambientInterval, 180.0f);
    // The work was done while reading, so reaching the command in a step asks for nothing more.
    Steps(1);
    EXPECT_EQ(host.Calls(), "");
}

TEST_F(ItemSoundCommands, HintDisablesTheLocationWhileItsDialogPlays) {
    Load("<state name='main'><hint><item name='intro'/><probe id='after'/></hint></state>");
    // The dialog has to count as playing before the first step, or the hint would be over in the
    // step that starts it.
    host.dialogBusy = true;
    EXPECT_EQ(Steps(1), "");
    EXPECT_EQ(host.Calls(), "dialog intro");
    EXPECT_FALSE(host.root.IsEnabled());
    EXPECT_EQ(Steps(1), "");
    host.dialogBusy = false;
    EXPECT_EQ(Steps(1), "+after after");
    // The hint gives the location back once the dialog ends; left disabled, it would stay so for
    // the commands that follow.
    EXPECT_TRUE(host.root.IsEnabled());
}

TEST_F(ItemSoundCommands, SoundAndAnimationFillTheWaitSet) {
    Load("<state name='main'><sound><item name='bell'/></sound></state>");
    Steps(1);
    EXPECT_EQ(host.waitSetClears, 1);

    host.waitSetClears = 0;
    // The four commands are nested and run in one step, yet the wait set is cleared once. Stopping
    // `open` further down does not take it out of the clips to wait for.
    Load(
        "<state name='main'><animation><item name='open'/><animation_loop><item name='spin'/>"
        "<animation_stop><item name='open'/><animation_stop/></animation_stop></animation_loop>"
        "</animation></state>");
    Steps(1);
    EXPECT_EQ(host.waitSetClears, 1);
    // The clip without a loop is waited for; the looped one is not.
    EXPECT_EQ(host.waitClips, std::vector<std::string>{"open"});
}

}  // namespace
