#include "scene/motion_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "format_fixtures.h"
#include "recording_objects.h"
#include "scene/motion_keys.h"
#include "scene/motion_resource.h"
#include "scene/scene_manager.h"

namespace {

std::string LineMotion() {
    MotionKeys keys;
    keys.positions = {{0, 0, 0, 0}, {10, 0, 0, 0}, {20, 0, 0, 0}};
    keys.times = {0, 1, 2};
    cMemoryStream out;
    WriteMotionKeys(out, keys);
    return BytesOf(out);
}

// window (clip "open" 1 s)
//   shown (clips "open" 2 s, "idle" 3 s looping)
//   hidden, not visible (clips "open" 4 s, "idle" 5 s looping)
//     inner (no motion)
class MotionSubtree : public ::testing::Test {
protected:
    MotionSubtree() {
        SceneManagerWithTypes();
        resources.Add<cMotionResource>("line", LineMotion());
        Give(window, {{"open", 0, 2, 1, "", false}});
        Give(*shown, {{"open", 0, 2, 2, "", false}, {"idle", 0, 2, 3, "", true}});
        Give(*hidden, {{"open", 0, 2, 4, "", false}, {"idle", 0, 2, 5, "", true}});
        hidden->SetVisible(false);
    }
    void Give(cSceneObject& object, const std::vector<MotionClipDesc>& clips) {
        object.GetMotionController().SetMotion("line");
        object.GetMotionController().AddClips(clips);
    }
    cMotionController& Motions() { return window.GetMotionController(); }

    SingletonReset reset;
    ResourceSet resources;
    cSceneObject window{"window", nullptr};
    cSceneObject* shown = new cSceneObject("shown", &window);
    cSceneObject* hidden = new cSceneObject("hidden", &window);
    cSceneObject* inner = new cSceneObject("inner", hidden);
};

TEST_F(MotionSubtree, CommandsReachEveryDescendantAndQueriesOnlyTheVisibleOnes) {
    Motions().PlayMotion("idle");
    EXPECT_TRUE(Motions().IsMotionPlaying("idle"));
    EXPECT_TRUE(Motions().IsCurrentMotion("idle"));
    EXPECT_EQ(Motions().GetCurrentMotionName(), "");  // the window has no such clip
    EXPECT_TRUE(hidden->GetMotionController().IsMotionPlaying("idle"));
    shown->GetMotionController().StopMotionOf("idle");
    EXPECT_FALSE(Motions().IsAnyMotionPlaying());  // the hidden child does not count
    EXPECT_TRUE(Motions().IsLoopingMotion("idle"));  // stopped, but current and looping
    EXPECT_FLOAT_EQ(Motions().GetMotionLength(), 5);  // the hidden child counts
    Motions().SetMotionLoop("idle", false);
    EXPECT_FALSE(Motions().IsLoopingMotion("idle"));
    Motions().ResumeMotion("idle");
    EXPECT_TRUE(Motions().IsAnyMotionPlaying());
    Motions().StopMotion();
    EXPECT_FALSE(hidden->GetMotionController().IsAnyMotionPlaying());
    EXPECT_FLOAT_EQ(Motions().GetMotionLength(), 0);
}

TEST_F(MotionSubtree, LengthsAndTimesAreMaximaOverTheSubtree) {
    EXPECT_FLOAT_EQ(Motions().GetMotionLengthOf("open"), 4);
    EXPECT_FLOAT_EQ(Motions().GetMotionLengthOf("idle"), 5);
    EXPECT_FLOAT_EQ(Motions().GetMotionLengthOf("nothing"), 0);
    Motions().PlayMotion("open");
    window.Update(0.5f);  // the hidden child is not updated
    EXPECT_FLOAT_EQ(Motions().GetMotionTimeOf("open"), 0.5f);
    Motions().SetMotionTime("open", 1.5f);
    EXPECT_FLOAT_EQ(Motions().GetMotionTime(), 1.5f);
    window.Update(0);
    // The window's 1 s clip ended at the time set; the others play on.
    EXPECT_TRUE(Motions().IsMotionPlaying("open"));
    EXPECT_FALSE(window.GetMotionController().GetPlayer()->IsPlaying());
    EXPECT_FLOAT_EQ(Motions().GetMotionTimeOf("open"), 1.5f);
    Motions().SetMotionForward("open", false);
    window.Update(1);
    EXPECT_FLOAT_EQ(shown->GetMotionController().GetMotionTimeOf("open"), 0.5f);
}

TEST_F(MotionSubtree, CapturedBaseMakesKeysOffsetsFromTheNewPlace) {
    Matrix moved = kIdentityMatrix;
    MakeTranslationMatrix(moved, {100, 0, 0});
    shown->GetTransform().SetLocal(moved);
    shown->GetMotionController().PlayMotion("open");
    shown->Update(1);
    // The base was captured when the motion was set, at the origin.
    EXPECT_FLOAT_EQ(shown->GetTransform().GetLocal().Translation().x, 10);
    shown->GetTransform().SetLocal(moved);
    Motions().CaptureMotionBase();
    Motions().SetMotionTime("open", 1);
    EXPECT_FLOAT_EQ(shown->GetTransform().GetLocal().Translation().x, 110);
}

}  // namespace
