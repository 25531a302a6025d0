/*
 * Drives labels, an edit box, a text button and menu items through properties and input, then
 * reads back their text, layout, colour and events. Widgets hang below the manager's root, so a
 * test creates them with new and leaves deleting them to the fixture's TearDown. Labels are
 * checked straight after a property is set, while keys and clicks are sent to the input manager
 * and checked after one or more frames have run. Events are counted in the shared g_events, which
 * Counter() sets to zero when it is connected, so a count starts at that moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene/visuals/text_visual.h"
#include "scene/widgets/button_text.h"
#include "scene/widgets/edit_box.h"
#include "scene/widgets/menu_item.h"
#include "scene/widgets/text_object.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"
#include "text_fixtures.h"

namespace {

using platform::EventType;

// The letter codes serve to tell keys apart. The character typed travels in a separate TextInput
// event, so a test may press kKeyA and type "m".
constexpr int kKeyA = 0x1E;
constexpr int kKeyB = 0x30;
constexpr int kKeyC = 0x2E;
constexpr int kKeyD = 0x20;
constexpr int kKeyTab = 0x0F;
constexpr int kKeyEnter = 0x1C;

// The cast is unchecked: the object must already have a visual, and it must be a cTextVisual.
cTextVisual& TextOf(cSceneObject* object) {
    return *static_cast<cTextVisual*>(object->GetVisual());
}

// The first letter gives the horizontal part, 1 for r and 2 for c; the second gives the vertical
// part, 4 for t and 12 for c. So "rc" is 1 + 12 = 13 and "cc" is 2 + 12 = 14. The letters l and b
// add nothing, nor do a missing letter or the unknown x. One label takes all the cases in turn, so
// each write must also replace the flags of the one before.
TEST_F(TextWidgetTest, AlignmentLettersGiveTheLayoutFlags) {
    auto* label = new cTextObject("label", manager->GetRoot());
    const std::pair<const char*, uint32_t> cases[] = {{"cb", 2}, {"rt", 5},  {"cc", 14}, {"", 0},
                                                      {"l", 0},  {"rc", 13}, {"xt", 4}};
    for (const auto& [letters, flags] : cases) {
        label->SetProperty("alignment", letters);
        EXPECT_EQ(TextOf(label).GetAlignmentFlags(), flags) << letters;
    }
}

TEST_F(TextWidgetTest, TextIsLaidOutOnceItHasAFontWhicheverComesFirst) {
    auto* early = new cTextObject("early", manager->GetRoot());
    early->SetProperty("text", "abc");
    EXPECT_EQ(TextOf(early).GetLayout().vertexCount, 0) << "no font id yet";
    early->SetProperty("font_id", "0");
    // A glyph takes four vertices, so three letters make 12.
    EXPECT_EQ(TextOf(early).GetLayout().vertexCount, 12);
    EXPECT_EQ(TextOf(early).GetText(), u"abc");

    auto* late = new cTextObject("late", manager->GetRoot());
    late->SetProperty("font_id", "0");
    late->SetProperty("text", "ab");
    EXPECT_EQ(TextOf(late).GetLayout().vertexCount, 8);
    // The box is the area grown by half the laid-out size around the origin.
    EXPECT_FALSE(TextOf(late).GetLocalBox().min.x > 0.0f);
}

TEST_F(TextWidgetTest, RevealFadesTwoVerticesInPerStepAndEndsByClearingAppearText) {
    auto* label = new cTextObject("label", manager->GetRoot());
    label->SetProperty("font_id", "0");
    label->SetProperty("appear_text", "true");
    label->SetProperty("anim_text", "true");
    label->SetProperty("text", "ab");
    cTextVisual& visual = TextOf(label);
    ASSERT_EQ(visual.GetLayout().vertexCount, 8);
    // One digit a vertex, 1 for any alpha above zero, so a vertex that is only partly faded in
    // already counts as shown.
    auto alphas = [&] {
        std::string out;
        for (int i = 0; i < 8; ++i)
            out += (visual.GetLayout().vertices[i].diffuse >> 24) ? '1' : '0';
        return out;
    };
    const char* expected[] = {"11000000", "11110000", "11111100", "11111111"};
    for (const char* step : expected) {
        EXPECT_TRUE(visual.IsPlaying());
        // The visual is updated directly, not through the manager, so no other time reaches the
        // animation. Eight vertices at two a step need four steps, and IsPlaying is still true
        // before the fourth.
        visual.Update(0.06f);
        EXPECT_EQ(alphas(), step);
    }
    EXPECT_FALSE(visual.IsPlaying());
    EXPECT_EQ(label->GetProperty("appear_text"), "false");

    // The finished reveal left appear_text at false, so it is switched on again before the
    // restart.
    label->SetProperty("appear_text", "true");
    label->SetProperty("anim_restart", "1");
    EXPECT_EQ(alphas(), "00000000") << "a restart hides the text again";
    EXPECT_TRUE(visual.IsPlaying());
}

// The edit box, typed into key by key. Frames are 0.125 s, so the repeat waits are exact.
class EditBoxTest : public TextWidgetTest {
protected:
    void SetUp() override {
        // The base comes first: it registers the font that id 0 refers to.
        TextWidgetTest::SetUp();
        box = new cEditBox("entry", manager->GetRoot());
        box->SetProperty("font_id", "0");
        box->SetEvent("on_change", Counter());
    }
    // Keys without a character, such as Backspace, pass an empty text and send the key event
    // alone.
    void Down(int key, const char* text = "") {
        Send(EventType::KeyDown, key);
        if (*text) Send(EventType::TextInput, 0, text);
    }
    void Up(int key) { Send(EventType::KeyUp, key); }
    // The ray points far away from the box, which shows that the box takes keys without the cursor
    // over it. A step of 0.125 is a power of two, so adding it up loses nothing to rounding.
    void Step() { Tick(5000, 5000, 0.125f); }
    std::u16string Text() const { return box->GetText(); }

    cEditBox* box = nullptr;
    // Outlives the edit box, which TearDown deletes.
    ResourceSet sounds;
};

TEST_F(EditBoxTest, TypingStopsAtTheLongestTextAndSoundsOnlyForKeptCharacters) {
    // The variable is set only around the creation of the sound manager, so later tests do not see
    // it.
    setenv("GAME_AUDIO_BACKEND", "manual", 1);
    cSoundManager::CreateInstance()->GetDevice().StopThread();
    unsetenv("GAME_AUDIO_BACKEND");
    RegisterSoundResourceType();
    sounds.Add<cSoundResource>("typing", ToneWav());
    box->SetProperty("sound", "typing");
    box->SetProperty("max_length", "3");
    const std::pair<int, const char*> keys[] = {
        {kKeyA, "a"}, {kKeyB, "b"}, {kKeyC, "c"}, {kKeyD, "d"}};
    // The third letter is kept, yet the count stays at 2: the letter that fills the text to
    // max_length adds no sound, and neither does the refused fourth.
    const size_t soundsAfter[] = {1, 2, 2, 2};
    for (size_t i = 0; i < std::size(keys); ++i) {
        Down(keys[i].first, keys[i].second);
        Step();
        Up(keys[i].first);
        Step();
        EXPECT_EQ(cSoundPlayer::Instance()->GetInstanceCount(), soundsAfter[i]) << i;
    }
    EXPECT_EQ(Text(), u"abc");
    // This includes the fourth key, whose letter was refused, so on_change does not prove that the
    // text changed.
    EXPECT_EQ(g_events, 4) << "every key raises on_change";
    // Whatever still plays came from the resource in `sounds`, so it is stopped before the fixture
    // goes.
    cSoundPlayer::Instance()->StopAll();
}

TEST_F(EditBoxTest, AHeldKeyRepeatsEveryQuarterSecondAfterThePress) {
    Down(kKeyA, "a");
    // The letter appears in the first frame after the press, then again in every second frame, 2 x
    // 0.125 s apart: frames 1, 3 and 5.
    const char16_t* expected[] = {u"a", u"a", u"aa", u"aa", u"aaa"};
    for (const char16_t* text : expected) {
        Step();
        EXPECT_EQ(Text(), text);
    }
    Up(kKeyA);
    Step();
    Down(kKeyB, "b");
    Step();
    EXPECT_EQ(Text(), u"aaab") << "after a release the next key counts at once";
}

// A word typed quickly: each key goes down before the previous one is up, some taps begin and
// end between two frames, Backspace overlaps a letter too. Then the newest key held repeats,
// and an older key still held does not once the newest is up.
TEST_F(EditBoxTest, OverlappingPressesTypeEveryLetterOnceAndOnlyTheNewestKeyRepeats) {
    Down(kKeyA, "m");
    Step();
    // This key is let go only in the last line of the test. It is the older key that must stay
    // quiet at the end.
    Down(kKeyB, "a");
    Step();
    Up(kKeyA);
    // Pressed and released with no frame between, so the press has to be remembered until a frame
    // handles it.
    Down(kKeyC, "r");
    Up(kKeyC);
    Down(kKeyD, "i");
    Step();
    Down(cEditBox::kBackspace);
    Up(kKeyD);
    Step();
    Down(kKeyC, "r");
    Up(cEditBox::kBackspace);
    Step();
    Up(kKeyC);
    Step();
    EXPECT_EQ(Text(), u"marr") << "m, a, r, i, Backspace, r";
    EXPECT_EQ(g_events, 6) << "one change a key";
    Down(kKeyA, "x");
    const char16_t* repeats[] = {u"marrx", u"marrx", u"marrxx", u"marrxx"};
    for (const char16_t* text : repeats) {
        Step();
        EXPECT_EQ(Text(), text);
    }
    Up(kKeyA);
    // Four frames are 0.5 s, time enough for a held key to repeat, so a repeating b would show.
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(Text(), u"marrxx") << "the key b is still down from the start, and stays quiet";
    Up(kKeyB);
}

TEST_F(EditBoxTest, BackspaceOnEmptyDoesNothingAndHeldRemovesOneEveryQuarterSecond) {
    Down(cEditBox::kBackspace);
    Step();
    Up(cEditBox::kBackspace);
    Step();
    // Unlike a letter refused for length, a Backspace with nothing to remove raises no on_change.
    EXPECT_EQ(g_events, 0);
    box->SetPropertyW("text", u"abcd");
    EXPECT_EQ(g_events, 1);
    Down(cEditBox::kBackspace);
    // Removals fall in frames 1, 3, 5 and 7. With the event from writing "abcd" that makes five.
    const char16_t* expected[] = {u"abc", u"abc", u"ab", u"ab", u"a", u"a", u"", u""};
    for (const char16_t* text : expected) {
        Step();
        EXPECT_EQ(Text(), text);
    }
    EXPECT_EQ(g_events, 5) << "the text written and four removals";
}

TEST_F(EditBoxTest, ControlCharactersNeverEnterTheText) {
    Down(kKeyTab, "\t");
    Step();
    Up(kKeyTab);
    Step();
    // One text event may carry several characters; each is judged by itself, so the a stays and
    // the other two are dropped.
    Down(kKeyA, "a\x1b\x7f");
    Step();
    EXPECT_EQ(Text(), u"a");
    // The single event is the letter's: the Tab before it raised none.
    EXPECT_EQ(g_events, 1);
}

TEST_F(EditBoxTest, EnterRaisesOnEnterOnceAndTheTextPropertyAlwaysRaisesOnChange) {
    int enters = 0;
    // A lambda turned into a plain function pointer cannot capture, so it reaches the local
    // counter through a static. The pointer is set anew in each run because a static is
    // initialised only once.
    static int* counter = nullptr;
    counter = &enters;
    box->SetEvent("on_enter", MakeDelegate(+[](cSceneObject*) { ++*counter; }));
    Down(kKeyEnter);
    Step();
    Step();
    Up(kKeyEnter);
    Step();
    EXPECT_EQ(enters, 1);
    box->SetProperty("text", "same");
    box->SetProperty("text", "same");
    // Writing the same text twice raises the event twice, and the Enter before that raised no
    // on_change.
    EXPECT_EQ(g_events, 2);
    EXPECT_EQ(box->GetProperty("text"), "same");
}

// Keys that come within one frame act in the order they came, whether they are still held
// (pressed before the previous one was let go) or were tapped and let go before the frame.
TEST_F(EditBoxTest, TheKeysOfOneFrameActInTheOrderTheyCame) {
    struct Key {
        int code;
        const char* text;
    };
    const Key a{kKeyA, "a"}, b{kKeyB, "b"}, x{kKeyC, "x"}, erase{cEditBox::kBackspace, ""},
        enter{kKeyEnter, "\r"};
    // Order decides the result: from "ab", erase then x gives "a" and then "ax", while x then
    // erase would give back "ab". Enter comes with the text "\r", which must not end up in the
    // box.
    const struct {
        const char16_t* before;
        std::vector<Key> keys;
        const char16_t* after;
        // The text "on_enter" found, or null when it must not be raised.
        const char16_t* atEnter;
    } cases[] = {
        {u"", {a, b, erase}, u"a", nullptr},
        {u"abc", {x, erase}, u"abc", nullptr},
        {u"ab", {erase, x}, u"ax", nullptr},
        {u"", {a, enter}, u"a", u"a"},
        {u"", {enter}, u"", u""},
    };
    static WString seenAtEnter;
    static int enters = 0;
    static cEditBox* entry = nullptr;
    entry = box;
    box->SetEvent("on_enter", MakeDelegate(+[](cSceneObject*) {
                      ++enters;
                      // Copied at the moment of the event, so later changes to the box cannot
                      // alter what Enter saw.
                      seenAtEnter = entry->GetText();
                  }));
    for (const bool tapped : {false, true}) {
        for (const auto& c : cases) {
            // Writing the text wipes what the previous case left behind, so the cases do not
            // depend on each other.
            box->SetPropertyW("text", c.before);
            enters = 0;
            for (const Key& key : c.keys) {
                Down(key.code, key.text);
                if (tapped) Up(key.code);
            }
            // Held keys all land in the next frame; taps, a key a frame, in the frames after.
            Step();
            // The bound leaves room to spare: three taps get six more frames after the first.
            for (size_t frame = 0; tapped && frame < 2 * c.keys.size(); ++frame) Step();
            EXPECT_EQ(Text(), c.after) << tapped << " " << c.keys.size();
            EXPECT_EQ(enters, c.atEnter ? 1 : 0) << tapped << " " << c.keys.size();
            // Null and empty differ here: null means no event, while an empty string means Enter
            // was raised on an empty box.
            if (c.atEnter) {
                EXPECT_EQ(seenAtEnter, c.atEnter) << "what was typed before Enter";
            }
            // In the tapped pass the keys are already up, so this also sends a second release,
            // which must change nothing. The two frames after it span one full repeat interval.
            for (const Key& key : c.keys) Up(key.code);
            Step();
            Step();
            EXPECT_EQ(Text(), c.after) << "nothing repeats";
        }
    }
}

// The blink timer turns over once it is below 0, so at exact 0.125 s frames each phase lasts
// five frames.
TEST_F(EditBoxTest, TheCursorBlinksEveryHalfSecond) {
    box->SetPropertyW("text", u"ab");
    // The underscore is part of what the visual draws; the box's own text, read by Text() in the
    // other tests, does not contain it.
    const char16_t* shown[] = {u"ab_", u"ab_", u"ab_", u"ab_", u"ab_", u"ab",
                               u"ab",  u"ab",  u"ab",  u"ab",  u"ab_"};
    for (const char16_t* text : shown) {
        Step();
        EXPECT_EQ(TextOf(box).GetText(), text);
    }
}

TEST_F(TextWidgetTest, TextButtonChangesLookUnderTheCursorAndClicksOnAnyReleaseOverIt) {
    auto* button = new cButtonText("play", manager->GetRoot());
    button->SetEvent("on_click", Counter());
    button->SetProperty("font_id", "0");
    button->SetProperty("text", "play");
    button->SetProperty("color_s", "FF00FF00");
    // Colours are written as hex ARGB and read back as decimal: FF00FF00 is 4278255360. The normal
    // colour was never set and reads as FFFFFFFF, opaque white.
    EXPECT_EQ(button->GetProperty("color_s"), "4278255360");
    EXPECT_EQ(button->GetProperty("color_n"), "4294967295");
    Frame(false, 100, 100);
    const Color& over = button->GetTransform().GetColor();
    EXPECT_EQ(over.a, 1.0f);
    EXPECT_EQ(over.r, 0.0f);
    EXPECT_EQ(over.g, 1.0f);
    Frame(true, 5000, 5000);
    EXPECT_EQ(button->GetTransform().GetColor().r, 1.0f) << "back to the normal colour";
    // The button stays down from the frame before, so no new press is sent over the widget, only
    // the release in the next frame.
    Frame(true, 100, 100);
    Frame(false, 100, 100);
    EXPECT_EQ(g_events, 1) << "the press began outside and still clicks";
    // The opposite case: pressed over the button but released outside, which must not click.
    Frame(true, 100, 100);
    Frame(false, 5000, 5000);
    EXPECT_EQ(g_events, 1);
}

TEST_F(TextWidgetTest, MenuItemsAmongSiblingsFormARadioGroup) {
    auto* menu = new cSceneObject("menu", manager->GetRoot());
    std::vector<cMenuItem*> items;
    for (int i = 0; i < 3; ++i) {
        auto* item = new cMenuItem("item" + std::to_string(i), menu);
        item->SetProperty("font_id", "0");
        item->SetProperty("text", "item");
        // The child has to exist before OnBuilt, which brings its visibility in line with the
        // item's state; here that hides all three.
        new cSceneObject("selection", item);
        item->OnBuilt();
        items.push_back(item);
    }
    auto selected = [&] {
        std::string out;
        for (cMenuItem* item : items) out += item->FindChild("selection")->IsVisible() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(selected(), "000");
    items[0]->SetProperty("checked", "true");
    EXPECT_EQ(selected(), "100");
    items[1]->SetEvent("on_click", Counter());
    // Only the middle item is enabled for input, so the pick ray meets it alone.
    items[0]->SetEnabled(false);
    items[2]->SetEnabled(false);
    Frame(true, 5000, 5000);
    Frame(true, 100, 100);
    Frame(false, 100, 100);
    EXPECT_EQ(selected(), "010");
    EXPECT_EQ(g_events, 1);
    // Disabled items still belong to the group: picking the middle one cleared item 0. The state
    // set through "checked" is read back through "menu_select", so both names reach the same
    // value.
    EXPECT_EQ(items[0]->GetProperty("menu_select"), "false");
    EXPECT_TRUE(items[1]->FindChild("selection")->IsSkipDrawOnce() ||
                items[1]->FindChild("selection")->IsVisible());
}

TEST_F(TextWidgetTest, AMenuItemWithoutSelectionWorksAndKeepsAStateSetBeforeItWasBuilt) {
    auto* bare = new cMenuItem("bare", manager->GetRoot());
    bare->SetProperty("checked", "true");
    bare->OnBuilt();
    EXPECT_TRUE(bare->IsChecked());
    bare->SetChecked(false);
    EXPECT_EQ(bare->GetProperty("menu_select"), "false");

    // The state is set while there is no child to show it. OnBuilt must then show the mark,
    // although it was hidden by hand, and have it skip one draw.
    auto* early = new cMenuItem("early", manager->GetRoot());
    early->SetProperty("menu_select", "true");
    auto* selection = new cSceneObject("selection", early);
    selection->SetVisible(false);
    early->OnBuilt();
    EXPECT_TRUE(selection->IsVisible());
    EXPECT_TRUE(selection->IsSkipDrawOnce());
}

}  // namespace
