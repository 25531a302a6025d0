/*
 * Checks how world matrices and colours follow from local ones down the tree, and how picking uses
 * them. Setting a local matrix leaves the world matrix as it was until UpdateWorldTree runs from
 * the root, so the tests set, recompute and then compare. The picking fixture fixes one ray in the
 * scene manager; objects carry it into their own space through the inverse of their world matrix
 * and test it against the box of their visual.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "recording_objects.h"
#include "scene/scene_manager.h"

namespace {

Matrix At(float x, float y, float z) {
    Matrix m;
    MakeTranslationMatrix(m, {x, y, z});
    return m;
}

Matrix Scaled(float s, const Vec3& t) {
    Matrix m;
    MakeScaleTranslationMatrix(m, t, {s, s, s});
    return m;
}

// Compares with an absolute tolerance, since inverting and multiplying float matrices needn't give
// exact values.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(SceneTransform, WorldIsLocalTimesParentWorldAfterTheRecompute) {
    cSceneObject root("root", nullptr);
    cSceneObject* parent = new cSceneObject("parent", &root);
    cSceneObject* child = new cSceneObject("child", parent);
    parent->GetTransform().SetLocal(Scaled(2.0f, {100, 0, 0}));
    child->GetTransform().SetLocal(At(10, 20, 30));
    ExpectNear(child->GetTransform().GetWorld().Translation(), {0, 0, 0});  // lags until then
    root.UpdateWorldTree();
    // The parent's scale applies to the child's offset before the parent's translation is added: 2
    // * 10 + 100 = 120, 2 * 20 = 40 and 2 * 30 = 60.
    ExpectNear(child->GetTransform().GetWorld().Translation(), {120, 40, 60});
    child->SetVisible(false);  // hidden objects are recomputed too
    parent->GetTransform().SetLocal(At(-5, 0, 0));
    root.UpdateWorldTree();
    ExpectNear(child->GetTransform().GetWorld().Translation(), {5, 20, 30});
}

TEST(SceneTransform, ConstructionPlacesTheNewObjectUnderItsParent) {
    cSceneObject root("root", nullptr);
    root.GetTransform().SetLocal(At(7, 8, 9));
    root.UpdateWorldTree();
    cSceneObject child("child", &root);
    // No recompute since the child was made: the constructor itself takes over the parent's world
    // matrix.
    ExpectNear(child.GetTransform().GetWorld().Translation(), {7, 8, 9});
    // The child is a local variable, not made with new, so it leaves the tree before the root,
    // which deletes its children, goes out of scope.
    child.SetParent(nullptr, false);
}

TEST(SceneTransform, WorldColourIsTheComponentMinimumDownTheTree) {
    cSceneObject root("root", nullptr);
    cSceneObject* window = new cSceneObject("window", &root);
    cSceneObject* label = new cSceneObject("label", window);
    root.SetColor({1.0f, 0.9f, 1.0f, 1.0f});
    window->SetColor({0.5f, 1.0f, 0.2f, 1.0f});
    label->SetColor({1.0f, 0.3f, 0.8f, 0.7f});
    root.UpdateWorldTree();
    EXPECT_EQ(window->GetTransform().GetWorldColor(), (Color{0.5f, 0.9f, 0.2f, 1.0f}));
    // Each component is the smallest on the way from the root, not a product: the third is min(1,
    // 0.2, 0.8) = 0.2, where multiplying would give 0.16.
    EXPECT_EQ(label->GetTransform().GetWorldColor(), (Color{0.5f, 0.3f, 0.2f, 0.7f}));
    EXPECT_EQ(label->GetTransform().GetColor(), (Color{1.0f, 0.3f, 0.8f, 0.7f}));
}

TEST(SceneTransform, ReparentingKeepsEitherTheWorldOrTheLocalMatrix) {
    cSceneObject root("root", nullptr);
    cSceneObject* left = new cSceneObject("left", &root);
    cSceneObject* right = new cSceneObject("right", &root);
    left->GetTransform().SetLocal(At(100, 0, 0));
    right->GetTransform().SetLocal(Scaled(2.0f, {0, 50, 0}));
    cSceneObject* item = new cSceneObject("item", left);
    item->GetTransform().SetLocal(At(1, 2, 3));
    root.UpdateWorldTree();
    ExpectNear(item->GetTransform().GetWorld().Translation(), {101, 2, 3});

    // Keeping the world matrix means solving for a new local one. The new parent doubles and
    // shifts y by 50, so the local translation becomes 101 / 2 = 50.5, (2 - 50) / 2 = -24 and 3 /
    // 2 = 1.5.
    item->SetParent(right, true);
    ExpectNear(item->GetTransform().GetWorld().Translation(), {101, 2, 3});
    ExpectNear(item->GetTransform().GetLocal().Translation(), {50.5f, -24, 1.5f});
    root.UpdateWorldTree();
    ExpectNear(item->GetTransform().GetWorld().Translation(), {101, 2, 3});

    // Now the local matrix stays and the object jumps: below "left" at x 100 it lands at 50.5 +
    // 100 = 150.5 after the recompute.
    item->SetParent(left, false);
    ExpectNear(item->GetTransform().GetLocal().Translation(), {50.5f, -24, 1.5f});
    root.UpdateWorldTree();
    ExpectNear(item->GetTransform().GetWorld().Translation(), {150.5f, -24, 1.5f});
    EXPECT_EQ(item->GetTransform().GetParent(), &left->GetTransform());
    item->SetParent(nullptr, false);
    EXPECT_EQ(item->GetTransform().GetParent(), nullptr);
    delete item;
}

class ScenePicking : public ::testing::Test {
protected:
    ScenePicking() : manager(cSceneManager::Instance()) {
        // Looking along +z from the screen plane through x 105, y 10.
        manager->SetPickRay({{105, 10, -1000}, {0, 0, 2000}});
        button = new cSceneObject("button", manager->GetRoot());
        visual = GiveVisual(button, nullptr);
        BoundingBox box;
        box.FromPoints({-10, -10, -1}, {10, 10, 1});
        visual->SetBox(box);
    }

    SingletonReset reset;
    cSceneManager* manager;
    cSceneObject* button;
    FakeVisual* visual;
};

TEST_F(ScenePicking, LocalPickRayFollowsTheWorldMatrix) {
    button->GetTransform().SetLocal(Scaled(2.0f, {100, 0, 0}));
    manager->GetRoot()->UpdateWorldTree();
    Ray local;
    ASSERT_TRUE(button->GetLocalPickRay(local));
    // The inverse takes off the translation and then halves: (105 - 100) / 2 = 2.5, 10 / 2 = 5 and
    // -1000 / 2 = -500. The direction is scaled but not moved, and it isn't normalised, so 2000
    // becomes 1000.
    ExpectNear(local.origin, {2.5f, 5, -500});
    ExpectNear(local.direction, {0, 0, 1000});
    EXPECT_TRUE(button->HitTest());

    button->GetTransform().SetLocal(At(200, 0, 0));
    manager->GetRoot()->UpdateWorldTree();
    // At x 200 the ray passes at local x -95, outside the box's -10 to 10.
    EXPECT_FALSE(button->HitTest());
}

TEST_F(ScenePicking, ChildrenCountWhenVisibleAndEnabled) {
    button->GetTransform().SetLocal(At(500, 0, 0));
    cSceneObject* knob = new cSceneObject("knob", button);
    GiveVisual(knob, nullptr)->SetBox(visual->GetLocalBox());
    // The ray passes the knob at local x 5 and y 10. The latter lies exactly on the box's edge,
    // which counts as a hit.
    knob->GetTransform().SetLocal(At(-400, 0, 0));  // world x 100: under the ray
    manager->GetRoot()->UpdateWorldTree();
    Ray local;
    ASSERT_TRUE(button->GetLocalPickRay(local));
    EXPECT_FALSE(button->HitTestVisual(local));  // the button itself is far off
    EXPECT_TRUE(button->HitTest());
    // Either flag alone takes the child out of the test, so they are switched off one at a time.
    knob->SetEnabled(false);
    EXPECT_FALSE(button->HitTest());
    knob->SetEnabled(true);
    knob->SetVisible(false);
    EXPECT_FALSE(button->HitTest());
}

TEST_F(ScenePicking, SingularWorldMatrixMissesCleanly) {
    BoundingBox everything;
    // Large enough to contain nearly any ray, so a miss can't be put down to the geometry.
    everything.FromPoints({-1e6f, -1e6f, -1e6f}, {1e6f, 1e6f, 1e6f});
    visual->SetBox(everything);
    // A scale of zero leaves the matrix without an inverse. The call has to report failure and
    // still leave the ray free of NaN, so that a caller who uses it regardless gets a miss.
    button->GetTransform().SetLocal(Scaled(0.0f, {105, 10, 0}));
    manager->GetRoot()->UpdateWorldTree();
    Ray local;
    EXPECT_FALSE(button->GetLocalPickRay(local));
    EXPECT_FALSE(std::isnan(local.origin.x));
    EXPECT_FALSE(button->HitTest());
    EXPECT_FALSE(visual->HitTest(local));
}

TEST_F(ScenePicking, ObjectsWithoutVisualHaveAnEmptyBoxAndHitNothing) {
    cSceneObject plain("plain", nullptr);
    // An empty box has its minimum above its maximum, so no point lies inside it.
    EXPECT_GT(plain.GetLocalBounds().min.x, plain.GetLocalBounds().max.x);
    EXPECT_FALSE(plain.HitTest());
    EXPECT_FALSE(plain.HitTestVisual(Ray{{0, 0, -1}, {0, 0, 2}}));
    plain.SetModel("anything");  // nothing to set it on
}

}  // namespace
