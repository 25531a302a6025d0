// The test-only input script: what it reads and what it refuses, and the paths it finds.
#include "game/input_script.h"

#include <gtest/gtest.h>

#include "scene/scene_manager.h"
#include "startup_harness.h"

namespace startup_test {
namespace {

// Has no events of its own, so any event a script hands out in these tests comes from its steps.
class NoEvents : public platform::IEventSource {
public:
    bool Poll(platform::Event&) override { return false; }
    void Wait() override {}
    void PushQuit(int) override {}
};

class InputScript : public StartupHarness {
protected:
    InputScript() : StartupHarness(false) {}
    // The scripts are locals of the test bodies, so this source outlives them.
    NoEvents window;
};

TEST_F(InputScript, ReadsItsStepsAndRefusesAnUnknownOne) {
    cInputScript script(window);
    EXPECT_TRUE(script.Parse("# a comment\n\nwait a/b\r\nkey 28\nclose\n"));
    EXPECT_FALSE(script.IsFinished());
    cInputScript wrong(window);
    // The first line is valid; the unknown word in the second is enough to refuse the whole text.
    EXPECT_FALSE(wrong.Parse("wait a\njump b\n"));
    cInputScript empty(window);
    EXPECT_TRUE(empty.Parse(""));
    EXPECT_TRUE(empty.IsFinished());
}

TEST_F(InputScript, APathIsFoundBelowTheFirstShownObjectOfItsFirstName) {
    // The hidden box is created first and has its own "ok", so a search that ignored visibility
    // could return the wrong one.
    auto* hidden = new cSceneObject("box", Root());
    new cSceneObject("ok", hidden);
    hidden->SetVisible(false);
    auto* shown = new cSceneObject("box", Root());
    auto* ok = new cSceneObject("ok", shown);
    EXPECT_EQ(cInputScript::FindObject("box/ok"), ok);
    EXPECT_EQ(cInputScript::FindObject("box/cancel"), nullptr);
    // A single name is found at depth too, and the "ok" inside the hidden box is passed over.
    EXPECT_EQ(cInputScript::FindObject("ok"), ok);
}

TEST_F(InputScript, KeyStepsSendThePressAndTheReleaseFramesApart) {
    cInputScript script(window);
    ASSERT_TRUE(script.Parse("key 28\n"));
    platform::Event event;
    EXPECT_FALSE(script.Poll(event));  // the step is taken up: a frame runs
    ASSERT_TRUE(script.Poll(event));
    EXPECT_EQ(event.type, platform::EventType::KeyDown);
    EXPECT_EQ(event.key, 28);
    // A false Poll ends the frame's events, so the press and the release reach the game in
    // different frames.
    EXPECT_FALSE(script.Poll(event));
    ASSERT_TRUE(script.Poll(event));
    EXPECT_EQ(event.type, platform::EventType::KeyUp);
    EXPECT_FALSE(script.Poll(event));
    EXPECT_TRUE(script.IsFinished());
}

}  // namespace
}  // namespace startup_test
