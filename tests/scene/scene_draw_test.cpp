/*
 * Checks which objects a frame draws, in what order and through which camera. The manager walks
 * the tree, leaves out what is hidden, nearly transparent or not yet updated, and sorts the rest
 * by layer and world depth. Visuals and a recording camera target write into one log, so draws and
 * camera changes can be compared as a single sequence. Frame runs Update before Draw, because both
 * world depths and the skip-once flags are brought up to date there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "graphics/camera.h"
#include "graphics/camera_target.h"
#include "recording_objects.h"
#include "scene/scene_manager.h"

namespace {

// Writes "camera NAME" into the log whenever a camera becomes the current one.
class RecordingCameraTarget : public cCameraTarget {
public:
    explicit RecordingCameraTarget(EventLog* log) : m_log(log) {}
    // Cameras are known by address, so a camera has to be named before the first frame that
    // applies it; an unnamed one would be logged with an empty name.
    void Name(const cCamera* camera, const std::string& name) { m_names[camera] = name; }

    void ApplyViewport() override {}
    void SetViewProjectionTransforms(const Matrix&, const Matrix&) override {}
    void SetViewProjectionMatrix(const Matrix&) override {}
    void SetClipRect(bool, const BoundingBox&) override {}
    void EnableDepth(bool) override {}
    void SetCurrentCamera(const cCamera* camera) override {
        m_log->push_back("camera " + m_names[camera]);
    }

private:
    EventLog* m_log;
    std::map<const cCamera*, std::string> m_names;
};

Matrix At(float x, float y, float z) {
    Matrix m;
    MakeTranslationMatrix(m, {x, y, z});
    return m;
}

class SceneDraw : public ::testing::Test {
protected:
    // The target can take the log's address here because members are built in declaration order
    // and the log is the first of them.
    SceneDraw() : manager(cSceneManager::Instance()), target(&log) {
        manager->SetCameraTarget(&target);
    }

    // A drawable object below parent at layer and depth.
    cSceneObject* Drawable(const std::string& name, cSceneObject* parent, int layer = 0,
                           float z = 0.0f) {
        // Without a visual the object would have nothing to draw. The depth is set in the local
        // matrix and counts as world depth only after the next Update has combined it with the
        // parents.
        cSceneObject* object = new cSceneObject(name, parent);
        GiveVisual(object, &log);
        object->SetLayer(layer);
        object->GetTransform().SetLocal(At(0, 0, z));
        return object;
    }

    // The log of one Update (world recompute included) and Draw, without update entries.
    EventLog Frame() {
        manager->Update(0.0f);
        // Cleared between the two calls, so that entries made by updates, or by setting up the
        // test, don't mix with the draws.
        log.clear();
        manager->Draw();
        return log;
    }

    EventLog log;
    SingletonReset reset;
    cSceneManager* manager;
    RecordingCameraTarget target;
};

TEST_F(SceneDraw, OrderTable) {
    struct Item {
        const char* name;
        int layer;
        float z;
    };
    struct Case {
        std::vector<Item> items;
        EventLog order;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        // Farther first within a layer, then the higher layer whatever its depth.
        {{{"far", 0, 100}, {"near", 0, 50}, {"top", 1, 500}},
         {"far.draw", "near.draw", "top.draw"}},
        {{{"top", 1, 500}, {"near", 0, 50}, {"far", 0, 100}},
         {"far.draw", "near.draw", "top.draw"}},
        // Equal keys keep the walk order.
        {{{"a", 0, 10}, {"b", 0, 10}, {"c", 0, 10}}, {"a.draw", "b.draw", "c.draw"}},
        {{{"c", 0, 10}, {"b", 0, 10}, {"a", 0, 10}}, {"c.draw", "b.draw", "a.draw"}},
        // Negative layers first; a depth that is not a number sorts as the farthest.
        {{{"mid", 0, 5}, {"nan", 0, nan}, {"low", -3, 0}, {"near", 0, -5}},
         {"low.draw", "nan.draw", "mid.draw", "near.draw"}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty root; otherwise the objects of the case before would be
        // drawn as well.
        manager->GetRoot()->GetChildren().DeleteChildren();
        for (const Item& item : c.items)
            Drawable(item.name, manager->GetRoot(), item.layer, item.z);
        EXPECT_EQ(Frame(), c.order) << c.order.front();
    }
}

// A frame whose layers and depths are those of the frame before takes its order: the frames
// after a change must still get their own.
TEST_F(SceneDraw, OrderFollowsTheObjectsFromFrameToFrame) {
    cSceneObject* root = manager->GetRoot();
    cSceneObject* a = Drawable("a", root, 0, 10);
    Drawable("b", root, 0, 20);
    cSceneObject* c = Drawable("c", root, 0, 30);
    struct Step {
        const char* what;
        std::function<void()> change;
        EventLog order;
    };
    // The steps build on each other, so their order matters. With a at 10, b at 20 and c at 30 the
    // first frame is c, b, a; moving a to 40 puts it first. "still" changes nothing and repeats
    // the frame. After "removed" the pointer a must not be used again.
    const Step steps[] = {
        {"first", [] {}, {"c.draw", "b.draw", "a.draw"}},
        {"still", [] {}, {"c.draw", "b.draw", "a.draw"}},
        {"moved", [&] { a->GetTransform().SetLocal(At(0, 0, 40)); },
         {"a.draw", "c.draw", "b.draw"}},
        {"layer", [&] { c->SetLayer(1); }, {"a.draw", "b.draw", "c.draw"}},
        {"added", [&] { Drawable("d", root, 0, 50); }, {"d.draw", "a.draw", "b.draw", "c.draw"}},
        {"removed", [&] { delete a; }, {"d.draw", "b.draw", "c.draw"}},
        {"moved below another",
         [&] {
             // The new parent c stands at depth 30 on layer 1. So e gets world depth 0 + 30 = 30,
             // and d, which keeps its local 50, gets 80: the order is d, e, b. Both stay on layer
             // 0 and are drawn before their parent, so a layer isn't inherited.
             Drawable("e", c, 0, 0);
             root->FindChild("d")->SetParent(c, false);
         },
         {"d.draw", "e.draw", "b.draw", "c.draw"}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Frame(), step.order) << step.what;
    }
}

TEST_F(SceneDraw, DepthIsTheWorldDepthThroughTheParents) {
    cSceneObject* group = Drawable("group", manager->GetRoot(), 0, 100);
    Drawable("inner", group, 0, -80);  // world z 20
    Drawable("other", manager->GetRoot(), 0, 50);
    // Depths 100, 50 and 20: an unrelated object may be drawn between a parent and its child.
    EXPECT_EQ(Frame(), (EventLog{"group.draw", "other.draw", "inner.draw"}));
}

TEST_F(SceneDraw, CamerasApplyToWhatFollowsThemAndOnlyOnChange) {
    Drawable("before", manager->GetRoot());
    auto* a = new CameraHolder("camera_a", manager->GetRoot());
    Drawable("a1", a);
    Drawable("a2", a);
    auto* b = new CameraHolder("camera_b", manager->GetRoot());
    Drawable("b1", b);
    Drawable("after", manager->GetRoot());
    target.Name(&a->m_camera, "a");
    target.Name(&b->m_camera, "b");
    // The holders have no visual and leave no draw entry. "before" precedes both cameras in the
    // walk, so none is applied for it, while "after" keeps using b, the last camera met.
    EXPECT_EQ(Frame(), (EventLog{"before.draw", "camera a", "a1.draw", "a2.draw", "camera b",
                                 "b1.draw", "after.draw"}));
    // Sorting brings b's object between a's: each change applies a camera again.
    a->FindChild("a2")->SetLayer(2);
    b->FindChild("b1")->SetLayer(1);
    // An object keeps the camera that the walk gave it, wherever sorting puts it. Layer 0 holds
    // before, a1 and after, layer 1 holds b1 and layer 2 holds a2; the cameras in that order are
    // none, a, b, b, a, which makes three changes.
    EXPECT_EQ(Frame(), (EventLog{"before.draw", "camera a", "a1.draw", "camera b", "after.draw",
                                 "b1.draw", "camera a", "a2.draw"}));
}

TEST_F(SceneDraw, AlphaCutOffSkipsWholeSubtrees) {
    struct Case {
        float parentAlpha;
        float childAlpha;
        EventLog drawn;
    };
    // The limit itself counts as invisible: 0.0001 is skipped and 0.00011 is drawn. A parent at
    // the limit takes its opaque child along, whereas a child at the limit disappears alone.
    const Case cases[] = {
        {1.0f, 1.0f, {"parent.draw", "child.draw"}},
        {0.0f, 1.0f, {}},
        {0.0001f, 1.0f, {}},
        {0.00011f, 1.0f, {"parent.draw", "child.draw"}},
        {1.0f, 0.0001f, {"parent.draw"}},
    };
    cSceneObject* parent = Drawable("parent", manager->GetRoot());
    cSceneObject* child = Drawable("child", parent);
    for (const Case& c : cases) {
        parent->SetColor({c.parentAlpha, 1, 1, 1});
        child->SetColor({c.childAlpha, 1, 1, 1});
        EXPECT_EQ(Frame(), c.drawn) << c.parentAlpha << " " << c.childAlpha;
    }
}

TEST_F(SceneDraw, DrawWithoutVisualAndHiddenObjects) {
    auto* marker = new RecordingObject("marker", manager->GetRoot(), &log);
    cSceneObject* hidden = Drawable("hidden", manager->GetRoot());
    Drawable("below_hidden", hidden);
    hidden->SetVisible(false);
    EXPECT_EQ(Frame(), EventLog{});
    // An object without a visual is left out of the frame until it asks to be drawn, as one that
    // draws by its own code would.
    marker->SetDrawWithoutVisual(true);
    EXPECT_EQ(Frame(), (EventLog{"marker.draw"}));
}

TEST_F(SceneDraw, ShownDuringInputIsUpdatedAndDrawnInTheSameFrame) {
    auto* button = new RecordingObject("button", manager->GetRoot(), &log);
    cSceneObject* popup = Drawable("popup", manager->GetRoot());
    popup->SetVisible(false);
    manager->Update(0.0f);
    button->onInput = [&] {
        // The flag has to be set before the object is shown, since it is taken from the current
        // visibility. The Update that follows input reaches the popup and clears the flag, so the
        // same frame draws it.
        popup->SetSkipDrawOnce(!popup->IsVisible());
        popup->SetVisible(true);
    };
    manager->ProcessInput();
    EXPECT_EQ(Frame(), (EventLog{"popup.draw"}));
}

TEST_F(SceneDraw, ShownByALaterSiblingsUpdateIsDrawnFromTheNextFrame) {
    cSceneObject* early = Drawable("early", manager->GetRoot());
    auto* late = new RecordingObject("late", manager->GetRoot(), &log);
    early->SetVisible(false);
    // The walk has already passed "early" while it was hidden, so its flag is still set when this
    // frame draws. The next Update clears it.
    late->onUpdate = [&] {
        late->onUpdate = nullptr;
        early->SetSkipDrawOnce(!early->IsVisible());
        early->SetVisible(true);
    };
    EXPECT_EQ(Frame(), EventLog{});
    EXPECT_EQ(Frame(), (EventLog{"early.draw"}));
}

TEST_F(SceneDraw, DrawImmediateSkipsHiddenAndNotYetUpdatedChildren) {
    cSceneObject* panel = Drawable("panel", nullptr);
    Drawable("shown", panel);
    Drawable("hidden", panel)->SetVisible(false);
    Drawable("fresh", panel)->SetSkipDrawOnce(true);
    log.clear();
    panel->DrawImmediate();
    EXPECT_EQ(log, (EventLog{"panel.draw", "shown.draw"}));
    // The panel was created without a parent, so no tree deletes it.
    delete panel;
}

}  // namespace
