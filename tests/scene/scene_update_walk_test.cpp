// The scene manager's update computes each world as its walk passes the object: whatever the
// objects' updates do to the tree meanwhile, every world matrix and world colour after the
// update is what a whole recompute from the locals the update left gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "scene/scene_manager.h"

namespace {

// Runs `before`, then the base update (unless `skipsBase`), then `after`.
class ScriptedObject : public cSceneObject {
public:
    using cSceneObject::cSceneObject;
    void Update(float dt) override {
        if (auto run = before) run();
        if (!skipsBase) cSceneObject::Update(dt);
        if (auto run = after) run();
    }
    std::function<void()> before, after;
    bool skipsBase = false;
};

Matrix At(float x, float y, float z) {
    Matrix m;
    MakeTranslationMatrix(m, {x, y, z});
    return m;
}

// Every world computed afresh from the locals, top down, as a world depends on them; it
// relies on nothing the transforms keep between computations.
using Worlds = std::map<const cSceneObject*, std::pair<Matrix, Color>>;
void ComputeFresh(const cSceneObject& object, const std::pair<Matrix, Color>* parent,
                  Worlds& out) {
    const cObjectTransform& transform = object.GetTransform();
    std::pair<Matrix, Color> world = {transform.GetLocal(), transform.GetColor()};
    if (parent) {
        const Color& above = parent->second;
        Color& color = world.second;
        world.first = world.first * parent->first;
        color = {std::min(above.a, color.a), std::min(above.r, color.r),
                 std::min(above.g, color.g), std::min(above.b, color.b)};
    }
    out[&object] = world;
    for (const cSceneObject* child : object.GetChildren().GetList()) {
        ComputeFresh(*child, &world, out);
    }
}

// root - a (a1, a2 (a21)), b hidden (b1), c (c1), each placed and coloured apart.
struct Tree {
    Tree() {
        cSceneObject* root = cSceneManager::Instance()->GetRoot();
        a = Make("a", root);
        a1 = Make("a1", a);
        a2 = Make("a2", a);
        a21 = Make("a21", a2);
        b = Make("b", root);
        b1 = Make("b1", b);
        c = Make("c", root);
        c1 = Make("c1", c);
        b->SetVisible(false);
        cSceneManager::Instance()->Update(0.0f);
    }
    ScriptedObject* Make(const std::string& name, cSceneObject* parent) {
        auto* object = new ScriptedObject(name, parent);
        const float n = static_cast<float>(all.size() + 1);
        object->GetTransform().SetLocal(At(n, 2 * n, -n));
        object->SetColor({1.0f - n / 20, 1.0f, 1.0f - n / 30, 1.0f});
        all.push_back(object);
        return object;
    }
    std::vector<ScriptedObject*> all;
    ScriptedObject *a, *a1, *a2, *a21, *b, *b1, *c, *c1;
};

TEST(SceneUpdateWalk, WorldsAreWhatAWholeRecomputeGivesWhateverTheUpdatesDo) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> script;
    };
    const Case cases[] = {
        {"a hidden subtree moved before the update",
         [](Tree& t) { t.b->GetTransform().SetLocal(At(50, 0, 0)); }},
        {"a child moves its parent",
         [](Tree& t) { t.a1->before = [&t] { t.a->GetTransform().SetLocal(At(9, 9, 9)); }; }},
        {"an object moves a sibling passed before it",
         [](Tree& t) { t.c->before = [&t] { t.a2->GetTransform().SetLocal(At(-3, 4, 5)); }; }},
        {"an object fades itself after its base update",
         [](Tree& t) { t.a->after = [&t] { t.a->SetColor({0.5f, 0.5f, 0.5f, 0.5f}); }; }},
        {"an update that skips the base, below it a child moved",
         [](Tree& t) {
             t.a2->skipsBase = true;
             t.a21->GetTransform().SetLocal(At(7, 0, 0));
         }},
        {"an update moves a passed object below another",
         [](Tree& t) { t.c1->before = [&t] { t.a21->SetParent(t.c1, false); }; }},
        {"an update adds a sibling, which ends its parent's loop",
         [](Tree& t) {
             t.a2->GetTransform().SetLocal(At(0, 30, 0));
             t.a1->before = [&t] {
                 t.a1->before = nullptr;
                 t.Make("new", t.a);
             };
         }},
        {"an update places a passed object in world space",
         [](Tree& t) {
             t.c->before = [&t] { t.a1->GetTransform().SetWorldMatrix(At(100, 0, 0)); };
         }},
        {"an object above two others moved before the update",
         [](Tree& t) { t.a->GetTransform().SetLocal(At(0, 0, 40)); }},
        {"a parent recoloured before the update",
         [](Tree& t) { t.a2->SetColor({0.2f, 0.4f, 0.6f, 0.8f}); }},
        {"a parent placed in world space before the update",
         [](Tree& t) { t.a2->GetTransform().SetWorldMatrix(At(0, -60, 0)); }},
        {"an object moved below another before the update",
         [](Tree& t) { t.a2->SetParent(t.c1, false); }},
        {"nothing changed since the last update", [](Tree&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Tree tree;
            c.script(tree);
            cSceneManager::Instance()->Update(0.016f);
            Worlds walked;
            for (const ScriptedObject* object : tree.all) {
                walked[object] = {object->GetTransform().GetWorld(),
                                  object->GetTransform().GetWorldColor()};
            }
            cSceneObject* root = cSceneManager::Instance()->GetRoot();
            root->UpdateWorldTree();
            Worlds fresh;
            ComputeFresh(*root, nullptr, fresh);
            for (const ScriptedObject* object : tree.all) {
                SCOPED_TRACE(object->GetName());
                EXPECT_EQ(walked[object].first, object->GetTransform().GetWorld());
                EXPECT_EQ(walked[object].second, object->GetTransform().GetWorldColor());
                EXPECT_EQ(walked[object].first, fresh[object].first);
                EXPECT_EQ(walked[object].second, fresh[object].second);
            }
        }
        delete cSceneManager::InstancePointer();
    }
    SingletoneBase::DestroyAll();
}

TEST(SceneUpdateWalk, AnUpdateCalledOutsideTheManagerLeavesTheWorldsAlone) {
    cSceneObject root("root", nullptr);
    cSceneObject* child = new cSceneObject("child", &root);
    child->GetTransform().SetLocal(At(1, 2, 3));
    root.Update(0.016f);
    EXPECT_EQ(child->GetTransform().GetWorld(), kIdentityMatrix);
}

}  // namespace
