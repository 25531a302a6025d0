// The hint search over small scripts: what each command adds to the records and which branches
// the walk takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scenario/hint_record.h"
#include "graphics/math/matrix.h"
#include "scenario_fixture.h"

namespace {

// Places objects along the x axis and turns a hint walk into one line of text, so that a record
// can be told by its position. The number in front is the record's kind: in the tables below 1 is
// a take, 2 an item to use or a hint marker, 3 a zoom, 5 a minigame and 6 a switch of state. Empty
// names leave their spaces behind, so "1   @0" is a take with neither object nor item.
class HintSearch : public ScenarioTest {
protected:
    // An object of the location at (x, 0, 0).
    cSceneObject* Place(const std::string& name, float x, bool visible = true,
                        bool enabled = true) {
        cSceneObject* object = host.AddObject(name, nullptr, visible, enabled);
        Matrix at;
        MakeTranslationMatrix(at, {x, 0.0f, 0.0f});
        // The records take their place from the world matrix, so it is set directly.
        object->GetTransform().SetWorldMatrix(at);
        return object;
    }
    // The walk from the current state's root, each record as "kind object item @x", joined by
    // ", "; a filtered walk looks at the filter object only.
    std::string Walk(const std::string& filter = std::string()) {
        // The context is shared between walks. It is reset first, or the filter or the needed item
        // of an earlier walk would change this one.
        HintContext() = HintWalkContext();
        HintContext().filter = filter;
        std::vector<HintRecord> records;
        // The second argument says that the walk is filtered; the filter's name itself travels in
        // the context.
        host.currentRoot->CollectHints(records, !filter.empty());
        std::string text;
        for (const HintRecord& record : records) {
            if (!text.empty()) text += ", ";
            text += std::to_string(record.kind) + " " + record.object + " " + record.neededItem +
                    " @" + std::to_string(int(record.x));
        }
        return text;
    }
};

TEST_F(HintSearch, EachCommandAddsWhatItLetsThePlayerDo) {
    struct Case {
        const char* what;
        const char* script;
        const char* records;
    };
    // Below a click that needs an item the take is written as kind 2 with that item, not as kind
    // 1. A marker puts its record at the clicked object and takes the name from `fly_start`, or
    // leaves it empty. In the row of conditions the door is visible, the shelf is hidden but still
    // enabled, and the key is held, so all three follow `true`. A take outside a click has no
    // object and stands at 0.
    const Case cases[] = {
        {"a take below a plain click",
         "<click><addinventory result='box'><item name='coin'/>"
         "</addinventory></click>",
         "1 box  @10"},
        {"an item to use, and the take below it",
         "<click name='key'><hide result='box'><addinventory><item name='coin'/></addinventory>"
         "</hide></click>",
         "2 box key @10, 2 box key @10"},
        {"an item the player lacks gives nothing, not even the zoom below it",
         "<click name='rope'><sublocation result='box'><item name='zoom'/></sublocation>"
         "</click>",
         ""},
        {"a minigame", "<click><game result='door'><item name='lock'/></game></click>",
         "5 door  @20"},
        {"a hint marker, named or not",
         "<click><command result='door'><item name='fly_start' a='door_hint'/>"
         "<item name='hint'/></command>"
         "<command result='box'><item name='hint'/></command></click>",
         "2 door_hint  @20, 2   @10"},
        {"a keyword command without the marker", "<command><item name='fill_hint'/></command>", ""},
        {"hidden and disabled objects give nothing",
         "<click><game result='shelf'><item name='a'/></game>"
         "<game result='drawer'><item name='b'/></game></click>",
         ""},
        {"a missing object is skipped",
         "<click><game result='ghost'><item name='a'/></game>"
         "<game result='box'><item name='b'/></game></click>",
         "5 box  @10"},
        {"conditions walk the branch of their value now",
         "<click><isvisible result='box'><item name='door'/>"
         "<game result='true'><item name='a'/></game><game result='false'><item name='b'/></game>"
         "</isvisible><isenabled result='door'><item name='shelf'/>"
         "<game result='true'><item name='c'/></game><game result='false'><item name='d'/></game>"
         "</isenabled></click>"
         "<isininventory><item name='key'/><addinventory result='true'><item name='x'/>"
         "</addinventory><addinventory result='false'><item name='y'/></addinventory>"
         "</isininventory>",
         "5 box  @10, 5 door  @20, 1   @0"},
        {"plain commands walk every child whatever its result",
         "<delay><item name='1'/><sound result='never'><item name='s'/>"
         "<addinventory><item name='z'/></addinventory></sound></delay>",
         "1   @0"},
    };
    Place("box", 10.0f);
    Place("door", 20.0f);
    // The shelf is hidden but enabled, the drawer visible but disabled: either one alone is enough
    // to get no hint.
    Place("shelf", 30.0f, false);
    Place("drawer", 40.0f, true, false);
    host.inventory["key"] = 1;
    // This zoom has something to do inside, so the empty result of the `rope` row comes from the
    // missing item and not from an empty zoom.
    host.zoomHints["zoom"] = {{HintRecord::kTake, "coin", "", 0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.states.clear();
        Load(std::string("<state name='main'>") + c.script + "</state>");
        EXPECT_EQ(Walk(), c.records);
    }
    // Of the scripts above one names the missing object, and the walk reports it once and goes on.
    EXPECT_EQ(LogCount("Object: ghost not found!"), 1u);
}

TEST_F(HintSearch, AZoomIsWorthAHintOnlyWithSomethingToDoInside) {
    Place("well", 50.0f);
    Load(
        "<state name='main'><click><sublocation result='well'><item name='full'/>"
        "</sublocation><sublocation result='well'><item name='empty'/></sublocation>"
        "</click></state>");
    // The hints are filled in after the script was read, since the walk asks for them when it
    // comes to the zoom. The zoom `empty` has none.
    host.zoomHints["full"] = {{HintRecord::kPlayMinigame, "key", "", 0.0f, 0.0f, 0.0f}};
    // What can be done inside is not copied out: one record of kind 3 names the zoom and stands at
    // the object that opens it.
    EXPECT_EQ(Walk(), "3 full  @50");
    // The lens only asks whether the hovered object opens a zoom.
    EXPECT_EQ(Walk("well"), "3 full  @50, 3 empty  @50");
    EXPECT_EQ(Walk("door"), "");
}

TEST_F(HintSearch, TheFilteredWalkTakesPlainClicksOfTheFilterObjectOnly) {
    Place("box", 10.0f);
    Place("door", 20.0f);
    host.inventory["key"] = 1;
    // Three clicks on zooms must drop out: the one that needs an item, although the key is held,
    // the one on the door, and the one on an object that does not exist.
    Load(
        "<state name='main'><click name='key'><sublocation result='box'><item name='a'/>"
        "</sublocation></click><click><sublocation result='box'><item name='b'/></sublocation>"
        "<sublocation result='door'><item name='c'/></sublocation>"
        "<sublocation result='ghost'><item name='d'/></sublocation></click></state>");
    EXPECT_EQ(Walk("box"), "3 b  @10");
    // A branch the lens does not look at is not looked up either.
    EXPECT_EQ(LogCount("Object: ghost not found!"), 0u);
}

TEST_F(HintSearch, StatesLeadTheWalkOnButNeverBackIntoOneOnItsWay) {
    Place("box", 10.0f);
    Place("door", 20.0f);
    // Each `state` command adds a record of kind 6 before it is followed, whether or not its
    // target is walked: `second`, `third`, `second` again, `undeclared` and `main` make the five
    // in the result.
    Load(
        "<state name='main'><click><game result='box'><item name='a'/></game></click>"
        "<state name='second'/></state>"
        "<state name='second'><click><game result='door'><item name='b'/></game></click>"
        "<state name='third'/><state name='main'/></state>"
        "<state name='third'><state name='second'/><state name='undeclared'/></state>");
    // main -> second -> third; third leads back to second (being walked) and second to main
    // (the current state): neither is walked again.
    EXPECT_EQ(Walk(), "5 box  @10, 6   @0, 5 door  @20, 6   @0, 6   @0, 6   @0, 6   @0");
    // The mark that a state is being walked has to be gone afterwards, or the next walk would take
    // the state for one on its way and leave it out.
    for (const auto& state : host.states) EXPECT_FALSE(state.second->IsVisiting());
}

TEST_F(HintSearch, TheClickRestoresTheContextItFound) {
    Place("box", 10.0f);
    host.inventory["key"] = 1;
    // The inner click gives "1 box", a take without an item, between records that need the key.
    // The take of `y` comes after it and is of kind 2 again, which shows that the key was put
    // back. The take of `z` lies outside both clicks and gets neither object nor item.
    Load(
        "<state name='main'><click name='key'><click result='box'>"
        "<addinventory result='box'><item name='x'/></addinventory></click>"
        "<addinventory result='box'><item name='y'/></addinventory></click>"
        "<addinventory><item name='z'/></addinventory></state>");
    // The inner plain click empties the needed item for its own branch only; after the outer
    // click the walk stands nowhere again.
    EXPECT_EQ(Walk(), "2 box key @10, 1 box  @10, 2 box key @10, 2 box key @10, 1   @0");
}

}  // namespace
