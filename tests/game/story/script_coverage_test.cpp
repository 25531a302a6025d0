// The sample game's scripts together use the whole script language: every keyword and every
// sub-command of `command`, with the forms the story relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/resources/resource_handle.h"
#include "core/resources/xml_resource.h"
#include "core/xml/xml_node.h"
#include "game/scenario/command_factory.h"
#include "game/support/game_harness.h"

namespace {

using game_testing::GameHarness;

constexpr int kKeywordCount = 38;
const char* const kScripts[] = {"location1",      "location1_well", "location2",
                                "location2_desk", "location3",      "location3_cabinet"};
const char* const kSubCommands[] = {"show_panel",
                                    "hide_panel",
                                    "back_mmenu",
                                    "fly_start",
                                    "fill_hint",
                                    "comics",
                                    "map",
                                    "movie",
                                    "add_to_cursor",
                                    "remove_cursor",
                                    "combine",
                                    "help",
                                    "enable_ispy_help",
                                    "restart_game",
                                    "ispy",
                                    "hint",
                                    "onshow"};

struct Usage {
    std::set<int> keywords;
    std::set<std::string> unknown;
    // Sub-commands with their arguments, as "name a1 a2 ...".
    std::set<std::string> commands;
    std::set<std::string> subCommands;
    // Every command as "keyword [name=required item] item item ...", "[arg=...]" after an
    // item that has one.
    std::set<std::string> forms;
};

std::string FormOf(const cXmlNode& element) {
    std::string form = element.name.str();
    const std::string required = GetAttribute(element, "name", "");
    if (!required.empty()) form += " [name=" + required + "]";
    for (const cXmlNode* item = element.GetFirstChild(); item; item = item->GetNext()) {
        if (item->name != "item") continue;
        form += " " + GetAttribute(*item, "name", "");
        const std::string arg = GetAttribute(*item, "arg", "");
        if (!arg.empty()) form += " [arg=" + arg + "]";
    }
    return form;
}

void Collect(const cXmlNode& element, Usage& usage) {
    for (const cXmlNode* child = element.GetFirstChild(); child; child = child->GetNext()) {
        const std::string name = child->name.str();
        if (name == "item") continue;
        const int index = cCommandFactory::Instance()->IndexOf(name);
        usage.forms.insert(FormOf(*child));
        if (index < 0) {
            usage.unknown.insert(name);
        } else {
            usage.keywords.insert(index);
        }
        if (name == "command") {
            for (const cXmlNode* item = child->GetFirstChild(); item; item = item->GetNext()) {
                if (item->name != "item") continue;
                std::string line = GetAttribute(*item, "name", "");
                usage.subCommands.insert(line);
                for (const cXmlNode* a = item->GetFirstAttribute(); a; a = a->GetNext()) {
                    if (a->name != "name") line += " " + a->value.str();
                }
                usage.commands.insert(line);
            }
        }
        Collect(*child, usage);
    }
}

class ScriptCoverage : public GameHarness {};

TEST_F(ScriptCoverage, TheThreeLocationsAndTheirZoomsUseEveryKeywordAndSubCommand) {
    Usage usage;
    for (const char* script : kScripts) {
        const ResourceHandle<cXmlResource> document(script);
        ASSERT_TRUE(document) << script;
        for (const cXmlNode* state = document->GetDocument().GetRoot().GetFirstChild(); state;
             state = state->GetNext()) {
            Collect(*state, usage);
        }
    }
    EXPECT_TRUE(usage.unknown.empty()) << *usage.unknown.begin();
    EXPECT_EQ(int(usage.keywords.size()), kKeywordCount);
    for (int index = 0; index < kKeywordCount; ++index) {
        EXPECT_TRUE(usage.keywords.count(index)) << "keyword number " << index << " is unused";
    }
    for (const char* sub : kSubCommands) {
        EXPECT_TRUE(usage.subCommands.count(sub)) << sub << " is unused";
    }
    // The forms: help anchored in the panel and in the location, a search on the text list
    // and on a picture page, a movie that cannot be clicked away, the cursor let go whole.
    for (const char* form :
         {"help d tut_hint gpanel:hint_button gpanel:hint_button",
          "help lt tut_fuse loc:fuse_box loc:fuse_box", "ispy start", "ispy start l2_parts",
          "ispy random 3 2", "movie movie_comet notclick", "remove_cursor"}) {
        EXPECT_TRUE(usage.commands.count(form)) << form;
    }
}

TEST_F(ScriptCoverage, TheScriptsUseTheFormsTheStoryReliesOn) {
    Usage usage;
    for (const char* script : kScripts) {
        const ResourceHandle<cXmlResource> document(script);
        ASSERT_TRUE(document) << script;
        Collect(document->GetDocument().GetRoot(), usage);
    }
    const char* const forms[] = {
        "addinventory rope",                            // plain, flying from the fly-start object
        "addinventory gear#2",                          // a count
        "additem random 1",                             // drawn at random
        "click [name=gear]",                            // with an item on the cursor
        "click",                                        // without
        "delay 0",                                      // the wait set
        "delay 1.5",                                    // seconds
        "delay click",                                  // a press
        "isininventory rope hook",                      // two items
        "isininventory gear#2",                         // a count
        "game terminal [arg=code]",                     // the code phrase first
        "music",                                        // no sound: the music fades out
        "sublocation",                                  // no name: the zoom closes
        "sound_effects 25 amb_birds [arg=2] amb_wind",  // weighted ambient sounds
    };
    for (const char* form : forms) EXPECT_TRUE(usage.forms.count(form)) << form;
}

}  // namespace
