/*
 * Plays dialogues through a shown dialog manager frame by frame, then checks the table reader on
 * small XML texts. The fixture builds a page with the manager on it; a test starts a dialogue by
 * group and name, lets time pass, clicks through the lines and reads back the clouds, the
 * portraits and the busy flag. Texts and exits take time to come, so the tests wait for a
 * condition and stop if it is not met. The table tests need no window and go straight from XML to
 * lines.
 */
#include "game/windows/dialog_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "game/windows/dialog_table.h"
#include "game/support/game_window_fixture.h"
#include "graphics/math/bounding_box.h"
#include "scene/cursor_manager.h"
#include "shell/shell_scene.h"

namespace {

class DialogManagerTest : public GameWindowTest {
protected:
    DialogManagerTest() {
        m_page = MakePageWindow("effect");
        m_manager = new cDialogManager(m_page);
        // The manager has to be shown before a test starts a dialogue: a request made while it is
        // hidden is kept until Show.
        m_manager->Show();
        Frame();
    }

    // Empty until the speaker's first line has come, which is how the tests wait for a line. The
    // name must be a known speaker, since GetSpeaker returns null for others and the result goes
    // straight to Child.
    std::string CloudText(const char* speaker) {
        return ShownText(Child(m_manager->GetSpeaker(speaker), "cloud/text"));
    }
    bool SkipShown() const { return m_manager->GetSkipButton()->IsVisible(); }
    // Clicks somewhere neutral once the line guard is over.
    void NextLine() {
        // A quarter of a second outlasts the guard that drops a click right after a line change.
        // Without it the click would leave the same line up.
        RunFor(0.25f);
        ClickAt(512, 384);
    }
    // A portrait that is not animating counts as arrived, so this is for use after StartDialog. It
    // checks both speakers and returns false if the wait gives up.
    bool WaitForEntrances() {
        return RunUntil([this] {
            for (const char* speaker : {"heroine", "keeper"}) {
                if (m_manager->GetSpeaker(speaker)->IsAnimating()) return false;
            }
            return true;
        });
    }
    bool WaitUntilIdle() {
        return RunUntil([this] { return !m_manager->IsBusy(); });
    }

    cWindow* m_page;
    cDialogManager* m_manager;
};

TEST_F(DialogManagerTest, ReadsEveryDialogueAndOnePortraitPerSpeaker) {
    // The manager is given the page but hangs itself on the page's "rt/target" object.
    EXPECT_EQ(m_manager->GetParent(), Child(m_page, "rt/target"));
    ASSERT_NE(m_manager->GetSpeaker("heroine"), nullptr);
    ASSERT_NE(m_manager->GetSpeaker("keeper"), nullptr);
    EXPECT_EQ(m_manager->GetSpeaker("nobody"), nullptr);
    EXPECT_FALSE(m_manager->GetSpeaker("heroine")->IsVisible());
    // Constructing the manager is enough to set the global pointer.
    EXPECT_EQ(g_dialogManager, m_manager);
}

// The intro has three lines: heroine, keeper, heroine. Two clicks advance it and the third ends
// it.
TEST_F(DialogManagerTest, RunsTheLinesInOrderOnClicks) {
    m_manager->StartDialog("location1", "intro");
    EXPECT_EQ(cCursorManager::Instance()->GetCurrentName(), "dialog");
    EXPECT_TRUE(m_manager->IsBusy());
    EXPECT_TRUE(m_manager->GetSpeaker("heroine")->IsVisible());
    // The keeper is up from the start, although the second line is the first one the keeper
    // speaks.
    EXPECT_TRUE(m_manager->GetSpeaker("keeper")->IsVisible());
    EXPECT_TRUE(SkipShown());
    ASSERT_TRUE(RunUntil([this] { return !CloudText("heroine").empty(); }));
    EXPECT_EQ(CloudText("heroine"), "So this is Lantern Hill. The lantern on the hill is dark.");
    // A click right after a line change does not count.
    ClickAt(512, 384);
    EXPECT_TRUE(CloudText("keeper").empty());
    NextLine();
    EXPECT_EQ(CloudText("keeper"),
              "Welcome, traveller! The old lantern went out and I cannot light it alone.");
    NextLine();
    EXPECT_EQ(CloudText("heroine"), "Then let us find a way up to the observatory.");
    // The last line being on screen does not end the dialogue; it takes one more click.
    EXPECT_TRUE(m_manager->IsBusy());
    NextLine();
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_FALSE(SkipShown());
    EXPECT_TRUE(m_manager->GetSpeaker("keeper")->GetMotionController().IsCurrentMotion("move_out"));
}

// What a portrait stands in front of is covered whole or not at all: a note's last letters
// left beside the heroine read as a stray mark.
TEST_F(DialogManagerTest, APortraitCoversTheCourtyardsNotesWholeOrNotAtAll) {
    auto* courtyard = new cSceneObject("location1", Root());
    ApplySceneResource(*courtyard, "location1");
    m_manager->StartDialog("location1", "intro");
    // The boxes below use the present world transforms, so a portrait still on its way in would be
    // measured in the wrong place.
    ASSERT_TRUE(WaitForEntrances());
    const auto box = [](cSceneObject* object) {
        BoundingBox bounds = object->GetLocalBounds();
        bounds.Transform(object->GetTransform().GetWorld());
        return bounds;
    };
    for (const char* speaker : {"heroine", "keeper"}) {
        const BoundingBox portrait = box(Child(m_manager->GetSpeaker(speaker), "portrait"));
        for (cSceneObject* object : courtyard->GetChildren().GetList()) {
            // rfind with position 0 matches only at the start of the name, so this keeps the
            // objects whose names begin with "note_".
            if (object->GetName().rfind("note_", 0) != 0) continue;
            const BoundingBox note = box(object);
            // Two boxes are apart when one lies beyond the other on either axis, touching edges
            // included. With a portrait from x 0 to 300 and a note from 280 to 340 at the same
            // height, neither is beyond the other, and 340 > 300 means the note is not covered
            // either, so the check fails.
            const bool apart = note.min.x >= portrait.max.x || note.max.x <= portrait.min.x ||
                               note.min.y >= portrait.max.y || note.max.y <= portrait.min.y;
            const bool covered = note.min.x >= portrait.min.x && note.max.x <= portrait.max.x &&
                                 note.min.y >= portrait.min.y && note.max.y <= portrait.max.y;
            EXPECT_TRUE(apart || covered) << speaker << " over " << object->GetName();
        }
    }
}

TEST_F(DialogManagerTest, PortraitsLeaveByMovingOutAndAreThenHidden) {
    m_manager->StartDialog("location1", "keeper_talk");
    ASSERT_TRUE(RunUntil([this] { return !CloudText("keeper").empty(); }));
    Child(m_manager->GetSkipButton(), "skip")->RaiseEvent("on_click");
    cWindow* keeper = m_manager->GetSpeaker("keeper");
    cWindow* heroine = m_manager->GetSpeaker("heroine");
    // Each goes out of sight only once it has moved off the screen, and neither stays shown.
    std::map<cWindow*, BoundingBox> lastSeen;  // where each portrait was when it was last shown
    // The positions are taken before each frame is run, so the entry left for a speaker is from
    // the last moment it was shown. The three seconds bound the loop if a portrait never hides.
    for (float t = 0.0f; t < 3.0f && (keeper->IsVisible() || heroine->IsVisible()); t += kFrame) {
        for (cWindow* speaker : {keeper, heroine}) {
            if (!speaker->IsVisible()) continue;
            cSceneObject* portrait = Child(speaker, "portrait");
            lastSeen[speaker] = portrait->GetLocalBounds();
            lastSeen[speaker].Transform(portrait->GetTransform().GetWorld());
        }
        Frame();
    }
    EXPECT_FALSE(keeper->IsVisible());
    EXPECT_FALSE(heroine->IsVisible());
    // The screen is 1024 wide: a right edge below 0 means the heroine left past the left side, a
    // left edge above 1024 that the keeper left past the right.
    EXPECT_LT(lastSeen[heroine].max.x, 0.0f);
    EXPECT_GT(lastSeen[keeper].min.x, 1024.0f);
    ASSERT_TRUE(WaitUntilIdle());

    // A portrait called back while it moves out stays for the new dialogue.
    m_manager->StartDialog("location1", "keeper_done");
    RunFor(1.0f);
    NextLine();
    ASSERT_TRUE(RunUntil([&] { return keeper->GetMotionController().IsCurrentMotion("move_out"); }));
    Frame();
    // This start comes one frame into the exit. If that exit were still allowed to finish, the
    // keeper would be hidden by the end of the second that follows.
    m_manager->StartDialog("location1", "keeper_done");
    RunFor(1.0f);
    EXPECT_TRUE(keeper->IsVisible());
    EXPECT_TRUE(m_manager->IsBusy());
}

TEST_F(DialogManagerTest, SkipShowsForSeveralLinesAndEndsTheDialogue) {
    m_manager->StartDialog("location1", "keeper_done");
    // This dialogue has a single line, so there is nothing to skip and one click ends it.
    EXPECT_FALSE(SkipShown());
    ASSERT_TRUE(RunUntil([this] { return !CloudText("keeper").empty(); }));
    NextLine();
    ASSERT_TRUE(WaitUntilIdle());

    m_manager->StartDialog("location1", "keeper_talk");
    EXPECT_TRUE(SkipShown());
    Child(m_manager->GetSkipButton(), "skip")->RaiseEvent("on_click");
    EXPECT_FALSE(SkipShown());
    ASSERT_TRUE(WaitUntilIdle());
    // Skipping came before the heroine's line, so her cloud must not have been filled on the way
    // out.
    EXPECT_TRUE(CloudText("heroine").empty());
}

TEST_F(DialogManagerTest, SkipBeforeTheFirstLineStillSendsThePortraitsAway) {
    m_manager->StartDialog("location1", "keeper_talk");
    // No frame runs between the start and the skip, so no text has come yet and the portraits have
    // only begun to enter.
    m_manager->GetSkipButton()->FindChild("skip")->RaiseEvent("on_click");
    ASSERT_TRUE(WaitUntilIdle());
}

TEST_F(DialogManagerTest, ARequestWhileHiddenWaitsForShowAndOnlyTheLastCounts) {
    m_manager->Hide();
    // The requests must come when the window is really hidden, and Hide may need some frames for
    // that.
    RunUntil([this] { return !m_manager->IsVisible(); });
    m_manager->StartDialog("location1", "intro");
    m_manager->StartDialog("location2", "need_code");
    EXPECT_FALSE(m_manager->IsBusy());
    m_manager->Show();
    EXPECT_TRUE(m_manager->IsBusy());
    // The keeper speaks in the intro but not in the second dialogue, so a visible keeper would
    // mean the first request was played.
    EXPECT_FALSE(m_manager->GetSpeaker("keeper")->IsVisible());
    ASSERT_TRUE(RunUntil([this] { return !CloudText("heroine").empty(); }));
    EXPECT_EQ(CloudText("heroine"),
              "The keypad wants a code. Someone wrote numbers on the blackboard.");
}

TEST_F(DialogManagerTest, ARedirectPlaysTheOtherDialogueOfTheSameGroup) {
    m_manager->RedirectDialog("keeper_talk", "keeper_done");
    m_manager->StartDialog("location1", "keeper_talk");
    // Without the redirect both the skip button and the heroine would show, as "keeper_talk" has
    // two lines and both speakers.
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(m_manager->GetSpeaker("heroine")->IsVisible());
    ASSERT_TRUE(RunUntil([this] { return !CloudText("keeper").empty(); }));
    EXPECT_EQ(CloudText("keeper"), "The key is still somewhere down in the well.");
}

TEST_F(DialogManagerTest, AnUnknownDialogueOnlySetsTheCursor) {
    m_manager->StartDialog("location1", "no_such_dialogue");
    EXPECT_EQ(cCursorManager::Instance()->GetCurrentName(), "dialog");
    Frame();
    EXPECT_FALSE(m_manager->IsBusy());
}

TEST_F(DialogManagerTest, PortraitsWithoutClipsDoNotKeepTheDialogueBusy) {
    // Each part of the keeper's portrait gets a motion that does not exist: no clips at all.
    cWindow* keeper = m_manager->GetSpeaker("keeper");
    // If the end of the dialogue waited for a clip to finish, these parts would never report it
    // and the wait for idle below would fail.
    for (cSceneObject* part : keeper->GetChildren().GetList()) {
        part->GetMotionController().SetMotion("no_such_motion");
    }
    m_manager->StartDialog("location1", "keeper_talk");
    ASSERT_TRUE(RunUntil([this] { return !CloudText("keeper").empty(); }));
    NextLine();
    NextLine();
    ASSERT_TRUE(WaitUntilIdle());
}

TEST_F(DialogManagerTest, HideSendsTheSpeakersAway) {
    m_manager->StartDialog("location1", "intro");
    m_manager->HideSpeakers();
    // Checked without running a frame: the portraits vanish at once instead of moving out, and the
    // manager itself stays up.
    EXPECT_FALSE(m_manager->GetSpeaker("heroine")->IsVisible());
    EXPECT_TRUE(m_manager->IsVisible());
}

// Leaving for the main menu hides the manager in the middle of a dialogue: the dialogue ends
// there, and the next one plays from its first line on its own portraits.
TEST_F(DialogManagerTest, HideEndsTheRunningDialogue) {
    m_manager->StartDialog("location1", "intro");
    ASSERT_TRUE(RunUntil([this] { return !CloudText("heroine").empty(); }));
    m_manager->Hide();
    EXPECT_FALSE(m_manager->IsBusy());
    m_manager->Show();
    // Gives a dialogue that was merely paused time to resume. Only requests made while hidden
    // survive until Show, not a running dialogue.
    RunFor(0.5f);
    EXPECT_FALSE(m_manager->IsBusy());

    m_manager->StartDialog("location1", "keeper_done");
    EXPECT_TRUE(m_manager->GetSpeaker("keeper")->IsVisible());
    ASSERT_TRUE(RunUntil([this] { return !CloudText("keeper").empty(); }));
    EXPECT_EQ(CloudText("keeper"), "The key is still somewhere down in the well.");
}

TEST(DialogTableTest, ReadsGroupsDialoguesAndLinesInOrder) {
    // Group "a" comes twice with the same dialogue "x", and its lines must join in document order:
    // two from the first and one from the second make three. The spaces around the first speaker's
    // name are to be trimmed, the missing text read as empty, and the UTF-8 bytes turned into wide
    // characters.
    const std::string text =
        "<strings><group><group name=\"texts\"/><group name=\"dialogs\">"
        "<g name=\"a\"><d name=\"x\"><l name=\" keeper \" text=\"one\"/><l "
        "name=\"heroine\"/></d></g>"
        "<g name=\"b\"><d name=\"x\"><l name=\"keeper\" text=\"other\"/></d></g>"
        "<g name=\"a\"><d name=\"x\"><l name=\"keeper\" text=\"\xc3\xa9t\xc3\xa9\"/></d></g>"
        "</group></group></strings>";
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    // Writing leaves the position at the end, so loading has to start from the beginning again.
    stream.Seek(0, kSeekBegin);
    cXmlDocument document;
    ASSERT_TRUE(document.Load(stream));
    DialogTable table;
    ReadDialogTable(document.GetRoot(), table);
    ASSERT_EQ(table.size(), 2u);
    const DialogLines& lines = table["a"]["x"];
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].speaker, "keeper");
    EXPECT_EQ(lines[0].text, u"one");
    EXPECT_EQ(lines[1].speaker, "heroine");
    EXPECT_TRUE(lines[1].text.empty());
    EXPECT_EQ(lines[2].text, u"\u00e9t\u00e9");
    // Dialogues of the same name in different groups stay separate.
    EXPECT_EQ(table["b"]["x"].size(), 1u);
}

TEST(DialogTableTest, ADocumentWithoutDialoguesAddsNothing) {
    cXmlNode top("strings");
    top.AddChild("group\\group");
    DialogTable table;
    // The root has nested groups but none named "dialogs"; the reader must cope with that and
    // leave the table empty.
    ReadDialogTable(top, table);
    EXPECT_TRUE(table.empty());
}

}  // namespace
