/*
 * Pins down how a state's command tree is evaluated, step by step, using probes that trace their
 * starts, polls and taken children. A table of small scripts covers the order of evaluation, and
 * the other tests cover the waiting position, state names, error reports, truncated scripts and
 * the keyword table. Loading creates the commands and reports the bad ones, while stepping runs
 * from the host's current command, so the log is checked after loading and the trace after
 * stepping.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/scenario/command_factory.h"
#include "scenario_fixture.h"

namespace {

using ScenarioEvaluation = ScenarioTest;

// "+a" is a Start, "a" a status poll, "a>" a child taken; steps are separated by "|".
TEST_F(ScenarioEvaluation, StepsFollowTheEvaluationRules) {
    struct Case {
        const char* what;
        const char* state;
        int steps;
        const char* trace;
    };
    // Probe status 0 waits, 1 is done, 2 does not apply and 3 jumps. In the row with "0 0 1", step
    // 1 starts a and waits, step 2 polls it again, and step 3 gets 1 and runs b. Step 4 begins at
    // the root, so a starts anew, and its last status repeats, so b runs at once. The sibling z is
    // not reached, because a applied.
    const Case cases[] = {
        {"a leaf that completes runs again on every step", "<probe id='a'/><probe id='b'/>", 2,
         "+a a | +a a"},
        {"nesting is a sequence within one step",
         "<probe id='a'><probe id='b'><probe id='c'/></probe></probe>", 1, "+a a a> +b b b> +c c"},
        {"children whose result differs are passed over, then the next sibling runs",
         "<probe id='p' value='x'><probe id='c' result='y'/></probe><probe id='n'/>", 1,
         "+p p +n n"},
        {"only the children under the parent's result run",
         "<probe id='p' value='x'><probe id='c' result='y'/><probe id='d' result='x'/></probe>", 1,
         "+p p p> +d d"},
        {"a matching child that does not apply gives way to the next matching child",
         "<probe id='p'><probe id='c1' status='2'/><probe id='c2'/></probe>", 1,
         "+p p p> +c1 c1 p> +c2 c2"},
        {"a command that does not apply passes on to its sibling",
         "<probe id='a' status='2'><probe id='x'/></probe><probe id='b'/>", 1, "+a a +b b"},
        {"a jump ends the step", "<probe id='a' status='3'/><probe id='b'/>", 2, "+a a | +a a"},
        {"a waiting command is polled without a new start, then its children run",
         "<probe id='a' status='0 0 1'><probe id='b'/></probe><probe id='z'/>", 4,
         "+a a | a | a a> +b b | +a a a> +b b"},
        {"a wait deep in the tree resumes there",
         "<probe id='a'><probe id='b' status='0 1'><probe id='c'/></probe></probe>", 2,
         "+a a a> +b b | b b> +c c"},
        {"an item element is a parameter, never a command",
         "<item name='q'><probe id='x'/></item><probe id='a'><item><probe id='y'/></item></probe>",
         1, "+a a"},
        {"other elements are skipped with everything inside",
         "<bogus><probe id='x'/></bogus><probe id='a'/>", 1, "+a a"},
        {"a state where nothing applies is evaluated from its root again",
         "<probe id='a' status='2'/>", 2, "+a a | +a a"},
    };
    for (const Case& c : cases) {
        // Names the failing rule in the test output, since the trace alone does not tell which row
        // it came from.
        SCOPED_TRACE(c.what);
        Load(std::string("<state name='main'>") + c.state + "</state>");
        EXPECT_EQ(Steps(c.steps), c.trace);
    }
}

// While w waits, the step returns w itself, marked as started, and the next step polls it from
// there. When w is done, the step returns the state root and the mark is gone, so w can start
// again on a later pass.
TEST_F(ScenarioEvaluation, StepReturnsTheWaitingCommandOrTheCurrentStateRoot) {
    Load("<state name='main'><probe id='a'><probe id='w' status='0 1'/></probe></state>");
    cScenarioCommand* root = host.currentRoot;
    host.Step();
    ASSERT_NE(host.currentCommand, root);
    EXPECT_STREQ(host.currentCommand->GetKeyword(), "probe");
    EXPECT_TRUE(host.currentCommand->IsStarted());
    // The waiting command is the child of a, which is the first child of the root.
    EXPECT_EQ(host.currentCommand, root->GetChildren()[0]->GetChildren()[0].get());
    host.Step();
    EXPECT_EQ(host.currentCommand, root);
    EXPECT_FALSE(root->GetChildren()[0]->GetChildren()[0]->IsStarted());
}

TEST_F(ScenarioEvaluation, ResetStartedMakesAWaitingCommandStartAgain) {
    Load("<state name='main'><probe id='a'><probe id='w' status='0'/></probe></state>");
    Steps(1);
    // Clears the started mark but not the host's position. The next step therefore begins at w,
    // not at a, and shows "+w w" where a plain resumed wait would show just "w".
    host.currentRoot->ResetStarted();
    EXPECT_EQ(Steps(1), "+w w");
    host.currentRoot->DeleteChildren();
    EXPECT_TRUE(host.currentRoot->GetChildren().empty());
}

TEST_F(ScenarioEvaluation, StatesAreReadByNameAndALaterOneReplacesAnEarlier) {
    Load(
        "<state name='main'><probe id='a'/></state><state><probe id='u'/></state>"
        "<state name='main'><probe id='b'/></state>");
    // Three state elements give two entries: the unnamed one is kept under the empty name, and the
    // second "main" takes the place of the first, so b runs and a does not.
    ASSERT_EQ(host.states.size(), 2u);
    ASSERT_NE(host.GetState(""), nullptr);
    EXPECT_STREQ(host.GetState("main")->GetKeyword(), "state_declaration");
    EXPECT_EQ(Steps(1), "+b b");
}

// A keyword whose creator makes nothing, as a keyword whose class a build leaves out.
void* CreateNothing(void* /*name*/, void* /*owner*/) {
    return nullptr;
}

TEST_F(ScenarioEvaluation, BadCommandsAreReportedOnceAndSkipped) {
    // Has to come before Load, because commands are created while the script is read.
    cCommandFactory::Instance()->Register("vanish", &CreateNothing);
    Load(
        "<state name='main'>"
        "<vanish><item name='aim'/><probe id='lost'/></vanish>"
        "<sparkle/><!-- a remark -->"
        "<probe id='a'><hide result='true'><item name='x'/></hide></probe>"
        "<show><hide result='true'/></show>"
        "<probe id='b'/></state>");
    EXPECT_EQ(LogCount("Location 'loc' error. Command 'vanish' is not available"), 1u);
    EXPECT_EQ(LogCount("Location 'loc' error. Command 'sparkle' is unknown"), 1u);
    // The probe may give any result; "show" gives none.
    EXPECT_EQ(LogCount("'hide' never runs: 'show' gives no result 'true'"), 1u);
    // The three reports above are all there is: the XML remark is passed over silently, and
    // nothing is logged for the elements inside "vanish".
    EXPECT_EQ(LogLines().size(), 3u);
    const size_t logged = LogLines().size();
    // The probe "lost" is dropped together with its unavailable parent. The first probe gives an
    // empty result, which does not match its child's 'true', so evaluation passes over that child
    // and goes on to b.
    EXPECT_EQ(Steps(2), "+a a +b b | +a a +b b");
    // Stepping twice adds no message, so the reports belong to loading and do not repeat during
    // play.
    EXPECT_EQ(LogLines().size(), logged);
}

// A script cut short plays as far as it goes, as before, but its missing end is said once.
TEST_F(ScenarioEvaluation, AScriptCutShortIsReadAsFarAsItGoesAndSaidOnce) {
    const std::string whole = ScriptText(
        "<state name='main'><probe id='a'/></state><state name='next'><probe id='b'/></state>");
    host.LoadScript(whole, "main");
    EXPECT_TRUE(LogLines().empty());
    // The first cut loses just the last character. The second ends right after the first
    // "</state>", which is 8 characters long, so the state "next" is missing altogether. The state
    // "main" is complete in both, which is why a still runs.
    for (const size_t cut : {whole.size() - 1, whole.find("</state>") + 8}) {
        SCOPED_TRACE(whole.substr(0, cut));
        LogLines().clear();
        host.LoadScript(whole.substr(0, cut), "main");
        EXPECT_EQ(LogCount("Location 'loc' error. The script ends before its elements are "
                           "closed (cut short)"),
                  1u);
        EXPECT_EQ(LogLines().size(), 1u);
        EXPECT_EQ(Steps(1), "+a a");
    }
}

// The position of a keyword in this list is the index the factory must give it, so inserting or
// moving a keyword shifts the ones behind it and fails here.
TEST_F(ScenarioEvaluation, TheFactoryKnowsTheKeywordsInTheirFixedOrder) {
    const char* keywords[] = {
        "addaim",         "addinventory",  "additem",       "animation",    "animation_loop",
        "animation_stop", "changedialog",  "click",         "click_but",    "delay",
        "disable",        "disable_but",   "dropinventory", "enable",       "enable_but",
        "hide",           "hide_but",      "hidefade",      "hidefade_but", "hint",
        "isenabled",      "isininventory", "isvisible",     "location",     "game",
        "music",          "removeaim",     "show",          "show_but",     "showfade",
        "showfade_but",   "sound",         "sound_effects", "soundloop",    "soundstop",
        "sublocation",    "state",         "command"};
    const cCommandFactory& factory = *cCommandFactory::Instance();
    // The bound is the number of entries in the list above, and both have to change together.
    for (int i = 0; i < 38; ++i) {
        SCOPED_TRACE(keywords[i]);
        EXPECT_EQ(factory.IndexOf(keywords[i]), i);
        std::unique_ptr<cScenarioCommand> command(factory.Create(keywords[i], host));
        // Create may give null for a known keyword; then its index is all that is checked. A
        // command that is made must report the keyword it was made for.
        if (command) {
            EXPECT_STREQ(command->GetKeyword(), keywords[i]);
        }
    }
    // An item is a parameter of its parent and not a command, so it has no index and nothing is
    // created for it.
    EXPECT_EQ(factory.IndexOf("item"), -1);
    EXPECT_EQ(factory.Create("item", host), nullptr);
}

}  // namespace
