/*
 * Checks how a scene object turns a node description into a configured object with children, and
 * how motion and animation queries and commands spread over a tree. Objects, visuals and motion
 * players append lines to an event log, and the tests compare that log with an expected sequence
 * or read state back from the objects. The first fixture publishes its log through a global
 * pointer, because the type creator and the player creator are plain functions that receive no
 * log. The second builds its tree directly on a root object of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "recording_objects.h"
#include "scene/animation_controller.h"
#include "scene/motion_controller.h"
#include "scene/scene_manager.h"
#include "scene/scene_node_desc.h"
#include "scene/scene_types.h"

namespace {

// Points into the running fixture, whose constructor sets it before a type or a player can be
// created, so it has to be set anew for each test.
EventLog* g_log = nullptr;

// A registered type whose steps go to the test's log.
class DescribedObject : public RecordingObject {
public:
    DescribedObject(const std::string& name, cSceneObject* parent)
        : RecordingObject(name, parent, g_log) {
        // The visual has to be there before a description is applied: without one, a model name or
        // an animation speed has nothing to go to and leaves no log entry.
        GiveVisual(this, g_log);
    }
};

// Logs the motion's name before creating the player, so the log shows where in the build the
// motion step falls. The caller owns the player it gets.
std::unique_ptr<cMotionPlayer> MakePlayer(const std::string& motion, cSceneObject& owner) {
    g_log->push_back(owner.GetName() + ".motion " + motion);
    return std::make_unique<FakeMotionPlayer>(owner.GetName(), g_log);
}

class SceneDescription : public ::testing::Test {
protected:
    SceneDescription() : manager(cSceneManager::Instance()) {
        g_log = &log;
        manager->GetTypeTable().Register("described", &SceneTypeCreator<DescribedObject>);
        describedType = manager->GetTypeTable().IndexOf("described");
        cMotionController::SetPlayerCreator(&MakePlayer);
    }
    // The creator is static state shared by the whole process; left in place, it would make later
    // tests' players write through a pointer to a destroyed log.
    ~SceneDescription() override { cMotionController::SetPlayerCreator(nullptr); }

    SceneNodeDesc Child(const std::string& name, bool visible, bool enabled) {
        SceneNodeDesc node;
        node.name = name;
        node.type = describedType;
        node.visible = visible;
        node.enabled = enabled;
        return node;
    }

    // Declared before reset and so destroyed after it: the objects still in the scene write to the
    // log while they are being deleted.
    EventLog log;
    SingletonReset reset;
    cSceneManager* manager;
    int describedType = -1;
};

TEST_F(SceneDescription, StepsRunInTheirOrder) {
    DescribedObject* window = new DescribedObject("window", manager->GetRoot());
    SceneNodeDesc node;
    node.model = "frame";
    node.animations = {{"open", 2.0f}, {"close", 0.5f}};
    MakeTranslationMatrix(node.local, {10, 20, 30});
    node.motion = "slide";
    node.clips = {{"appear", 0, 1, 1, "", false}, {"working", 1, 2, 1, "", true}};
    node.properties = {{"title", "Hello"}, {"title", "Again"}};
    node.children = {Child("close", true, false)};
    node.children[0].model = "cross";
    // Drops what constructing the window may have logged, so that the comparison starts with the
    // first step of the description.
    log.clear();
    window->ApplyDescription(node);
    // A child is built completely, down to its own built entry, before the parent reports built.
    // Speeds appear in the order of the animation list with the six decimals of std::to_string,
    // and the properties leave no entry, which is why the title is checked separately: the later
    // of the two equal names wins.
    EXPECT_EQ(log, (EventLog{"window.model frame", "window.speed open 2.000000",
                             "window.speed close 0.500000", "window.motion slide", "window.clips 2",
                             "close.enabled", "close.model cross", "close.built", "window.built"}));
    EXPECT_EQ(window->GetProperty("title"), "Again");
    EXPECT_EQ(window->GetTransform().GetWorld().Translation(), (Vec3{10, 20, 30}));
    cSceneObject* close = window->FindChild("close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->IsEnabled());
    // The child sets no matrix of its own and sits at its parent's place. Both world matrices are
    // right straight after the build, with no Update in between.
    EXPECT_EQ(close->GetTransform().GetWorld().Translation(), (Vec3{10, 20, 30}));
}

TEST_F(SceneDescription, VisibilityAndSkipDrawOnceOfBuiltChildren) {
    struct Case {
        bool visible;
        bool enabled;
    };
    const Case cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    SceneNodeDesc node;
    for (const Case& c : cases) {
        // The name spells the two flags as digits, so "10" is visible but disabled, and the lookup
        // below can find each child by its case.
        node.children.push_back(
            Child(std::to_string(c.visible) + std::to_string(c.enabled), c.visible, c.enabled));
    }
    cSceneObject panel("panel", nullptr);
    panel.ApplyDescription(node);
    ASSERT_EQ(panel.GetChildren().GetList().size(), 4u);
    for (const Case& c : cases) {
        cSceneObject* child =
            panel.FindChild(std::to_string(c.visible) + std::to_string(c.enabled));
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->IsVisible(), c.visible);
        EXPECT_EQ(child->IsEnabled(), c.enabled);
        // A child becomes visible only when it was hidden; a new object starts visible.
        EXPECT_FALSE(child->IsSkipDrawOnce());
    }
}

TEST_F(SceneDescription, UnknownTypeIndexBuildsAPlainObjectAndKeepsGoing) {
    SceneNodeDesc node;
    SceneNodeDesc broken = Child("broken", true, true);
    // Far beyond the registered types. The node still yields an object under its own name, so its
    // child "inner" has a parent to go below and the path lookup succeeds.
    broken.type = 4000;
    broken.children = {Child("inner", true, true)};
    node.children = {broken};
    cSceneObject panel("panel", nullptr);
    panel.ApplyDescription(node);
    ASSERT_NE(panel.FindChildByPath("broken/inner"), nullptr);
    EXPECT_STREQ(panel.FindChild("broken")->GetTypeName(), "object");
}

TEST_F(SceneDescription, MotionPlayerIsUpdatedAndAnsweredThroughTheController) {
    DescribedObject* walker = new DescribedObject("walker", manager->GetRoot());
    SceneNodeDesc node;
    node.motion = "walk";
    walker->ApplyDescription(node);
    // The cast holds because the fixture installed MakePlayer, which creates no other kind of
    // player.
    auto* player = static_cast<FakeMotionPlayer*>(walker->GetMotionController().GetPlayer());
    ASSERT_NE(player, nullptr);
    player->current = "step";
    player->playing = true;
    EXPECT_EQ(walker->GetMotionController().GetCurrentMotionName(), "step");
    EXPECT_TRUE(walker->IsAnimating());
    EXPECT_TRUE(manager->GetRoot()->GetMotionController().IsAnyMotionPlaying());
    walker->SetVisible(false);  // queries look at visible objects only
    EXPECT_FALSE(manager->GetRoot()->GetMotionController().IsAnyMotionPlaying());
    EXPECT_EQ(manager->GetRoot()->GetMotionController().GetCurrentMotionName(), "");
}

// root (visual: "idle", stopped)
//   shown (visual: "open", playing, length 2, time 0.5)
//   hidden, not visible (visual: "spin", playing and looping, length 5, time 4)
//     inner (no visual)
class AnimationQueries : public ::testing::Test {
protected:
    AnimationQueries() {
        FakeVisual* rootVisual = GiveVisual(&root, &log);
        rootVisual->current = "idle";
        rootVisual->length = 9;
        shown = GiveVisual(new cSceneObject("shown", &root), &log);
        shown->current = "open";
        shown->playing = true;
        shown->length = 2;
        shown->time = 0.5f;
        cSceneObject* hiddenObject = new cSceneObject("hidden", &root);
        hiddenObject->SetVisible(false);
        hidden = GiveVisual(hiddenObject, &log);
        hidden->current = "spin";
        hidden->playing = true;
        hidden->looping = true;
        hidden->length = 5;
        hidden->time = 4;
        new cSceneObject("inner", hiddenObject);
    }

    // Destroyed after the root, whose visuals hold a pointer to it.
    EventLog log;
    cSceneObject root{"root", nullptr};
    FakeVisual* shown;
    FakeVisual* hidden;
};

TEST_F(AnimationQueries, PlayingQueriesSeeVisibleObjectsAndMaximaSeeAll) {
    const cAnimationController& controller = root.GetAnimationController();
    EXPECT_TRUE(controller.IsAnimationPlaying("open"));
    EXPECT_FALSE(controller.IsAnimationPlaying("spin"));  // hidden
    EXPECT_FALSE(controller.IsLoopingAnimation("spin"));
    EXPECT_FALSE(controller.IsLoopingAnimation("open"));
    EXPECT_TRUE(controller.IsAnyAnimationPlaying());
    // The length is the maximum over the playing visuals, hidden ones included: 0 for the root, 2
    // for "shown" and 5 for "hidden" give 5.
    EXPECT_FLOAT_EQ(controller.GetAnimationLength(), 5);  // the stopped root adds 0
    EXPECT_FLOAT_EQ(controller.GetAnimationTime(), 4);
    EXPECT_FLOAT_EQ(controller.GetAnimationLengthOf("idle"), 9);  // current, playing or not
    EXPECT_FLOAT_EQ(controller.GetAnimationLengthOf("open"), 2);
    EXPECT_FLOAT_EQ(controller.GetAnimationLengthOf("none"), 0);

    root.FindChild("hidden")->SetVisible(true);
    EXPECT_TRUE(controller.IsLoopingAnimation("spin"));
    shown->playing = false;
    hidden->playing = false;
    EXPECT_FALSE(root.IsAnimating());
}

// The two calls that name an animation come first, while the current names are still the
// fixture's, and each reaches just the visual showing that animation, even a hidden one. The other
// calls go to root, shown and hidden in tree order; "inner" has no visual and leaves no entry.
TEST_F(AnimationQueries, CommandsReachEveryDescendant) {
    cAnimationController& controller = root.GetAnimationController();
    controller.StopAnimationOf("spin");
    controller.SeekAnimationOf("open", 0.5f);
    controller.PlayAnimation("bow");
    controller.SetAnimationLoop("bow", true);
    controller.SeekAnimation(0.25f);
    controller.StopAnimation();
    EXPECT_EQ(log, (EventLog{"hidden.stop", "shown.seek 0.500000", "root.play bow",
                             "shown.play bow", "hidden.play bow", "root.loop bow", "shown.loop bow",
                             "hidden.loop bow", "root.seek 0.250000", "shown.seek 0.250000",
                             "hidden.seek 0.250000", "root.stop", "shown.stop", "hidden.stop"}));
    EXPECT_TRUE(hidden->looping);
}

}  // namespace
