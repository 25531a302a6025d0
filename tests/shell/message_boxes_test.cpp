// The shared boxes opened from the sample game's scenes: their events fire with a null argument
// from the buttons and the keys, an open box drops further requests, and the edit box refuses a
// blank entry.
#include <string>
#include <vector>

#include "core/strings.h"
#include "shell/edit_box_window.h"
#include "shell/message_box_ok.h"
#include "shell/message_box_yes_no.h"
#include "shell/message_boxes.h"
#include "shell/shell_scene.h"
#include "shell_harness.h"

namespace {

// The tests open the three global boxes through the Show functions, act on them with clicks, keys
// or a written entry, and then check the box's state and the list of fired events. Recorder makes
// a handler for each kind of event, and Record appends that event's name to g_fired, so one
// comparison covers which handlers ran, how often and in what order. The fixture empties the list
// and makes the boxes before each of its tests. A test that opens the same box twice waits for the
// first hide to finish.
constexpr int kEnter = 28;
constexpr int kEscape = 1;

// Which events fired, and whether each came with a null argument.
std::vector<std::string> g_fired;

// N is the index into names, 0 to 5: Record<3> appends "accept". A non-null sender would append
// "accept with sender" and fail the plain comparisons in the tests.
template <int N>
void Record(cSceneObject* sender) {
    static const char* const names[] = {"ok", "yes", "no", "accept", "cancel", "edit"};
    g_fired.push_back(std::string(names[N]) + (sender ? " with sender" : ""));
}

template <int N>
cSceneObject::EventDelegate Recorder() {
    return MakeDelegate(&Record<N>);
}

// An entry as the editbox widget leaves it after the player's typing.
void WriteEntry(const std::string& text) {
    // The entry is set through the widget's property, so the box's edit handler runs as well: each
    // call here adds one "edit" to g_fired when Recorder<5> is set.
    cSceneObject* entry = Child(g_editBox, "window_profile_small_q/edit_box");
    entry->SetProperty("text", text);
}

class MessageBoxes : public ShellHarness {
protected:
    MessageBoxes() {
        // The list is a global that outlives each test, so events left by an earlier test must go
        // first.
        g_fired.clear();
        CreateMessageBoxes();
        Frame();
    }
};

TEST_F(MessageBoxes, AreMadeOnceAndAttachedAtTheNextUpdate) {
    ASSERT_NE(g_messageBoxOk, nullptr);
    ASSERT_NE(g_messageBoxYesNo, nullptr);
    ASSERT_NE(g_editBox, nullptr);
    cMessageBoxOk* first = g_messageBoxOk;
    // A second call must keep the existing boxes, so the pointer saved before it still has to
    // match.
    CreateMessageBoxes();
    EXPECT_EQ(g_messageBoxOk, first);
    // The casts give the three different pointer types one common type, which the braced list
    // needs.
    for (cSceneObject* box : {static_cast<cSceneObject*>(g_messageBoxOk),
                              static_cast<cSceneObject*>(g_messageBoxYesNo),
                              static_cast<cSceneObject*>(g_editBox)}) {
        EXPECT_EQ(box->GetParent(), Root());
        EXPECT_FALSE(box->IsVisible());
        EXPECT_GT(box->GetLayer(), 100) << "over the game panel and its effects";
    }
    EXPECT_EQ(g_messageBoxOk->GetName(), "Message Box ( Ok )");
    EXPECT_EQ(g_messageBoxYesNo->GetName(), "Message Box (Yes/No )");
    EXPECT_EQ(g_editBox->GetName(), "Edit Box");
}

TEST_F(MessageBoxes, OkBoxShowsItsTextsAndFiresOnTheButtonAndOnEnter) {
    ShowOkBox(u"Title", u"Some text", Recorder<0>());
    EXPECT_TRUE(g_messageBoxOk->IsVisible());
    EXPECT_EQ(ShownText(Child(g_messageBoxOk, "window_profile_small/text_title")), "Title");
    EXPECT_EQ(ShownText(Child(g_messageBoxOk, "window_profile_small/text_window")),
              "Some text");
    Click(Child(g_messageBoxOk, "window_profile_small/ok"));
    EXPECT_EQ(g_fired, std::vector<std::string>{"ok"});
    EXPECT_EQ(g_messageBoxOk->GetState(), cWindow::kDisappear);
    // Waits out the hide so that the second showing starts from a closed box.
    ASSERT_TRUE(RunUntil([] { return !g_messageBoxOk->IsVisible(); }));

    ShowOkBox(u"Again", u"", Recorder<0>());
    RunFor(0.5f);
    PressKey(kEnter);
    EXPECT_EQ(g_fired, (std::vector<std::string>{"ok", "ok"}));
    EXPECT_EQ(g_messageBoxOk->GetState(), cWindow::kDisappear);
}

TEST_F(MessageBoxes, AnOpenBoxKeepsItsTextsAndHandlers) {
    ShowYesNoBox(u"Quit?", u"Really?", Recorder<1>(), Recorder<2>());
    // This request comes while the box is open. Had it replaced the handlers, the click on "no"
    // would record "ok" instead.
    ShowYesNoBox(u"Other", u"Other", Recorder<0>(), Recorder<0>());
    EXPECT_EQ(ShownText(Child(g_messageBoxYesNo, "window_profile_small/text_title")),
              "Quit?");
    Click(Child(g_messageBoxYesNo, "window_profile_small/no"));
    EXPECT_EQ(g_fired, std::vector<std::string>{"no"});
    ASSERT_TRUE(RunUntil([] { return !g_messageBoxYesNo->IsVisible(); }));
    ShowYesNoBox(u"Quit?", u"Really?", Recorder<1>(), {});
    Click(Child(g_messageBoxYesNo, "window_profile_small/yes"));
    EXPECT_EQ(g_fired, (std::vector<std::string>{"no", "yes"}));
}

TEST_F(MessageBoxes, EditBoxAcceptsOnlyANonBlankEntryAndEscapeCancels) {
    ShowEditBox(u"Name", u"Enter", "", Recorder<3>(), Recorder<4>(), Recorder<5>());
    RunFor(0.5f);
    cSceneObject* ok = Child(g_editBox, "window_profile_small_q/ok");
    // Blanks and a tab trim to nothing, so the button is disabled and Enter neither closes the box
    // nor fires accept.
    WriteEntry("  \t ");
    EXPECT_FALSE(g_editBox->IsAcceptAllowed());
    EXPECT_FALSE(ok->IsEnabled());
    PressKey(kEnter);
    EXPECT_TRUE(g_editBox->IsVisible());
    WriteEntry("  Ada ");
    EXPECT_TRUE(ok->IsEnabled());
    std::string entry;
    g_editBox->GetEntryText(entry);
    EXPECT_EQ(entry, "Ada");
    PressKey(kEnter);
    // The two edits come from the two WriteEntry calls; the refused Enter left no trace between
    // them.
    EXPECT_EQ(g_fired, (std::vector<std::string>{"edit", "edit", "accept"}));
    ASSERT_TRUE(RunUntil([] { return !g_editBox->IsVisible(); }));

    ShowEditBox(u"Name", u"Enter", "Ada", Recorder<3>(), Recorder<4>(), {});
    RunFor(0.5f);
    PressKey(kEscape);
    // Only the last event is compared, because the list still holds those of the first showing.
    EXPECT_EQ(g_fired.back(), "cancel");
}

// The name box comes in whole over the menu: from its first frame nothing behind shows through
// its ground.
TEST_F(MessageBoxes, TheNameBoxIsOpaqueFromItsFirstFrame) {
    ShowEditBox(u"Name", u"Enter", "", Recorder<3>(), Recorder<4>(), {});
    cSceneObject* back = Child(g_editBox, "window_profile_small_q/back");
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        EXPECT_FLOAT_EQ(back->GetTransform().GetWorldColor().a, 1.0f) << "frame " << frame;
    }
}

// A Return tapped within one frame accepts, and a Return pressed before the last letter is let
// go takes that letter too: the box reads Enter after the keys typed before it.
TEST_F(MessageBoxes, EnterAcceptsWhatWasTypedBeforeItInTheSameFrame) {
    constexpr int kKeyA = 30;
    // Static, so the lambda can reach it without a capture; only a captureless lambda converts to
    // the plain function pointer that the unary plus asks for.
    static std::string accepted;
    for (const bool tapped : {false, true}) {
        // Reset on each pass, so the second cannot succeed on the "ada" left by the first.
        accepted = "(none)";
        ShowEditBox(u"Name", u"Enter", "",
                    MakeDelegate(+[](cSceneObject*) { g_editBox->GetEntryText(accepted); }), {},
                    {});
        RunFor(0.5f);
        TypeQuickly("ad");
        KeyDown(kKeyA, "a");
        if (tapped) KeyUp(kKeyA);
        KeyDown(kEnter, "\r");
        if (tapped) KeyUp(kEnter);
        // Gives the queued keys a few frames to arrive in order: "ad", then "a", then Enter, which
        // makes "ada".
        for (int frame = 0; frame < 4; ++frame) Frame();
        // In the untapped pass both keys stay down through those frames, and are let go here so
        // that none is still held when the next pass begins.
        if (!tapped) {
            KeyUp(kKeyA);
            KeyUp(kEnter);
        }
        EXPECT_EQ(accepted, "ada") << tapped;
        ASSERT_TRUE(RunUntil([] { return !g_editBox->IsVisible(); })) << tapped;
    }
}

TEST_F(MessageBoxes, HideMessageBoxesHidesOnlyTheOpenOnes) {
    ShowOkBox(u"A", u"B", {});
    HideMessageBoxes();
    EXPECT_EQ(g_messageBoxOk->GetState(), cWindow::kDisappear);
    // The yes/no box was never opened, so it must stay idle and not begin a hide of its own.
    EXPECT_EQ(g_messageBoxYesNo->GetState(), cWindow::kIdle);
}

TEST(TrimWide, RemovesControlsAndBlanksAtBothEndsOnly) {
    const std::vector<std::pair<WString, WString>> cases = {
        {u"", u""}, {u" \t\n", u""}, {u"  Ada  ", u"Ada"}, {u"A d a", u"A d a"}, {u"\x01x\x20", u"x"}};
    // Bound by value because TrimWide changes its argument in place and the cases are const. In
    // the last case the control character and the trailing space go, leaving "x", while the inner
    // blanks of "A d a" stay.
    for (auto [text, expected] : cases) {
        TrimWide(text);
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
