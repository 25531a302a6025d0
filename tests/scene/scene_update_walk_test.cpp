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
#include "recording_objects.h"
#include "scene/scene_manager.h"

namespace {

// Runs `before`, then the base update (unless `skipsBase`), then `after`.
class ScriptedObject : public cSceneObject {
public:
    using cSceneObject::cSceneObject;
    // Each hook is copied to a local before it is called, since a script may clear or replace its
    // own hook. Destroying a std::function while it runs would take away the captures the script
    // is still using. An empty hook is skipped.
    void Update(float dt) override {
        if (auto run = before) run();
        if (!skipsBase) cSceneObject::Update(dt);
        if (auto run = after) run();
    }
    std::function<void()> before, after;
    // The base update is what leads on to the children, so with this set the objects below get no
    // update. Their worlds must come out right all the same.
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
// Parents come first because a child needs the finished world of the object above it. A null
// parent marks the top, whose local values are its world values. The pointer passed down refers to
// a local of the calling frame, which stays alive until the recursion below it returns.
void ComputeFresh(const cSceneObject& object, const std::pair<Matrix, Color>* parent,
                  Worlds& out) {
    const cObjectTransform& transform = object.GetTransform();
    std::pair<Matrix, Color> world = {transform.GetLocal(), transform.GetColor()};
    if (parent) {
        const Color& above = parent->second;
        Color& color = world.second;
        // The local matrix stands on the left and the parent's world on the right; swapping them
        // would give a different result as soon as rotation or scale is involved.
        world.first = world.first * parent->first;
        // Each channel is the lower of the two, so an object never exceeds the one above it. With
        // a2 recoloured to {0.2, 0.4, 0.6, 0.8}, a21 ends up with exactly those values, since its
        // own {0.8, 1, 0.87, 1} is nowhere lower.
        color = {std::min(above.a, color.a), std::min(above.r, color.r),
                 std::min(above.g, color.g), std::min(above.b, color.b)};
    }
    out[&object] = world;
    for (const cSceneObject* child : object.GetChildren().GetList()) {
        ComputeFresh(*child, &world, out);
    }
}

// root - a (a1, a2 (a21, a22)), b hidden (b1), c (c1, c2 (c21)), each placed and coloured
// apart. a21, a22, b1, c2 and c21 are plain objects, which the walk reads from the scene
// manager's records; the others run scripts around their base update.
struct Tree {
    Tree() {
        cSceneObject* root = cSceneManager::Instance()->GetRoot();
        a = Make("a", root);
        a1 = Make("a1", a);
        a2 = Make("a2", a);
        a21 = Place(new cSceneObject("a21", a2));
        a22 = Place(new cSceneObject("a22", a2));
        b = Make("b", root);
        b1 = Place(new cSceneObject("b1", b));
        c = Make("c", root);
        c1 = Make("c1", c);
        c2 = Place(new cSceneObject("c2", c));
        c21 = Place(new cSceneObject("c21", c2));
        // Hidden before the first update, so the walk has not passed b or b1 when a script starts.
        b->SetVisible(false);
        // Settles the worlds after construction. What differs after the next update then comes
        // from the script alone, and an object wrongly taken as unchanged shows up as a stale
        // world.
        cSceneManager::Instance()->Update(0.0f);
    }
    ScriptedObject* Make(const std::string& name, cSceneObject* parent) {
        auto* object = new ScriptedObject(name, parent);
        Place(object);
        return object;
    }
    // Numbers objects by the order they are placed, from 1 for a to 11 for c21, so no two share a
    // local position or colour. For a21, n is 4: it sits at (4, 8, -4) with a first channel of
    // 0.8. Below a at (1, 2, -1) and a2 at (3, 6, -3), its world position under an unmoved root is
    // (8, 16, -8).
    cSceneObject* Place(cSceneObject* object) {
        const float n = static_cast<float>(all.size() + 1);
        object->GetTransform().SetLocal(At(n, 2 * n, -n));
        object->SetColor({1.0f - n / 20, 1.0f, 1.0f - n / 30, 1.0f});
        all.push_back(object);
        return object;
    }
    // Holds no ownership: the objects hang below the manager's root and are deleted with it. A
    // script that deletes one would have to remove it here as well.
    std::vector<cSceneObject*> all;
    ScriptedObject *a, *a1, *a2, *b, *c, *c1;
    cSceneObject *a21, *a22, *b1, *c2, *c21;
};

// Each script runs after the settling update. It either changes the tree at once, before the
// measured update, or installs a hook that changes it while the walk is under way.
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
             // a2's update no longer leads to a21, whose local has just changed, so a21's new
             // world can't depend on an update reaching it.
             t.a2->skipsBase = true;
             t.a21->GetTransform().SetLocal(At(7, 0, 0));
         }},
        {"an update moves a passed object below another",
         [](Tree& t) { t.c1->before = [&t] { t.a21->SetParent(t.c1, false); }; }},
        {"an update adds a sibling, which ends its parent's loop",
         [](Tree& t) {
             // Moved first, so that a2, a21 and a22 all need new worlds in a frame in which the
             // walk leaves a's list before it gets to them.
             t.a2->GetTransform().SetLocal(At(0, 30, 0));
             t.a1->before = [&t] {
                 // Makes the script run once. The call goes through the copy held by Update, so
                 // the captures outlive this assignment.
                 t.a1->before = nullptr;
                 t.Make("new", t.a);
             };
         }},
        {"an update places a passed object in world space",
         [](Tree& t) {
             // The check works from locals, so this one has to match the world asked for: below a
             // at (1, 2, -1), a world of (100, 0, 0) needs a local of (99, -2, 1).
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
        {"an update moves a plain object the walk has passed",
         [](Tree& t) { t.c1->before = [&t] { t.a22->GetTransform().SetLocal(At(1, 1, 1)); }; }},
        {"an update moves a plain object the walk has yet to reach",
         [](Tree& t) { t.c1->before = [&t] { t.c21->GetTransform().SetLocal(At(2, 2, 2)); }; }},
        {"an update recolours the parent of plain objects it has yet to reach",
         [](Tree& t) { t.a1->before = [&t] { t.a2->SetColor({0.3f, 0.3f, 0.3f, 0.3f}); }; }},
        {"an update moves a plain object below a plain one",
         [](Tree& t) { t.a1->before = [&t] { t.a22->SetParent(t.c21, false); }; }},
        {"an update shows a hidden subtree moved before the update",
         [](Tree& t) {
             // Moved while b is still hidden. a1 comes before b in the walk, so b is visible by
             // the time its turn comes, and b1 belongs at (6, 20, -6).
             t.b1->GetTransform().SetLocal(At(0, 8, 0));
             t.a1->before = [&t] { t.b->SetVisible(true); };
         }},
        {"nothing changed since the last update", [](Tree&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Tree tree;
            c.script(tree);
            cSceneManager::Instance()->Update(0.016f);
            // The values are copied here because UpdateWorldTree below computes the same
            // transforms again and would overwrite what the walk produced.
            Worlds walked;
            // Make records objects in this list too, so one created by a script during the update
            // is compared like the rest.
            for (const cSceneObject* object : tree.all) {
                walked[object] = {object->GetTransform().GetWorld(),
                                  object->GetTransform().GetWorldColor()};
            }
            cSceneObject* root = cSceneManager::Instance()->GetRoot();
            root->UpdateWorldTree();
            Worlds fresh;
            // A second reference besides UpdateWorldTree. A mistake shared by the walk and that
            // call would make the two agree with each other, but not with this result.
            ComputeFresh(*root, nullptr, fresh);
            for (const cSceneObject* object : tree.all) {
                SCOPED_TRACE(object->GetName());
                EXPECT_EQ(walked[object].first, object->GetTransform().GetWorld());
                EXPECT_EQ(walked[object].second, object->GetTransform().GetWorldColor());
                EXPECT_EQ(walked[object].first, fresh[object].first);
                EXPECT_EQ(walked[object].second, fresh[object].second);
            }
        }
        // Takes the root and the whole tree with it. The next case builds its Tree on a new
        // manager and inherits neither objects nor records.
        delete cSceneManager::InstancePointer();
    }
    SingletoneBase::DestroyAll();
}

// A visual that runs a script after it logs its update.
class ScriptedVisual : public FakeVisual {
public:
    using FakeVisual::FakeVisual;
    void Update(float dt) override {
        FakeVisual::Update(dt);
        // Copied before the call because the scripts installed by the record test clear this
        // member while they run.
        if (auto run = script) run();
    }
    std::function<void()> script;
};

// Leaves the tree on its first update, without the base update.
class SelfDeleting : public cSceneObject {
public:
    using cSceneObject::cSceneObject;
    // The object is gone when this returns, so whoever called it may not touch it again. Its
    // departure also changes the parent's list in the middle of that parent's loop.
    void Update(float) override { delete this; }
};

// The creator is a plain function without state, so the log for new players is passed through this
// pointer. It has to point to the right tree's log whenever a motion may be set.
EventLog* g_playerLog = nullptr;
// "none" is a motion without player.
std::unique_ptr<cMotionPlayer> MakePlayer(const std::string& name, cSceneObject& owner) {
    if (name == "none") return nullptr;
    return std::make_unique<FakeMotionPlayer>(owner.GetName(), g_playerLog);
}

// root - w (p1 (i1, i2), p2 hidden (i3), p3 (i4)), v (i5): plain objects with logging visuals
// but for p3, which logs its own update; p1 has a motion, i2 skips its next draw.
struct VisitTree {
    VisitTree(cSceneObject* root, EventLog* log) : log(log) {
        // Comes before SetMotion at the end of the constructor, so that p1's player writes to this
        // tree's log.
        g_playerLog = log;
        cSceneObject* w = Make("w", root);
        cSceneObject* p1 = Make("p1", w);
        Make("i1", p1);
        Make("i2", p1)->SetSkipDrawOnce(true);
        Make("p2", w)->SetVisible(false);
        Make("i3", Find("p2"));
        // Of another class, so its own Update has to be called. It is not built by Make and is
        // entered in objects by hand; it has no entry in visuals, so on() can't be used with it.
        auto* p3 = new RecordingObject("p3", w, log);
        objects["p3"] = p3;
        Make("i4", p3);
        Make("i5", Make("v", root));
        p1->GetMotionController().SetMotion("sway");
    }
    cSceneObject* Make(const std::string& name, cSceneObject* parent) {
        cSceneObject* object = new cSceneObject(name, parent);
        auto visual = std::make_unique<ScriptedVisual>(object, log);
        // Taken before the move, which leaves the unique_ptr empty. The object owns the visual
        // from then on.
        visuals[name] = visual.get();
        object->SetVisual(std::move(visual));
        objects[name] = object;
        return object;
    }
    cSceneObject* Find(const std::string& name) { return objects.at(name); }
    // Removes the map entries along with the object, since both maps hold bare pointers. Use it
    // for objects without children: those would be deleted too, but their entries would stay
    // behind and dangle.
    void Delete(const std::string& name) {
        delete Find(name);
        objects.erase(name);
        visuals.erase(name);
    }
    EventLog* log;
    std::map<std::string, cSceneObject*> objects;
    std::map<std::string, ScriptedVisual*> visuals;
};

// The scene manager's walk reads plain objects from its records; an update outside the
// manager reads the objects. Both visit the same objects in the same order, with the same
// effects, whatever the updates do to the tree on the way.
TEST(SceneUpdateWalk, TheRecordsVisitWhatTheObjectsVisit) {
    using Script = std::function<void(VisitTree&)>;
    // Builds a script that waits for the next update of the named object's visual and then runs
    // once. Names are looked up when it is applied, so the same case works on both trees. The
    // inner script is captured by value because it runs long after this call has returned.
    const auto on = [](const char* name, Script script) {
        return [name, script](VisitTree& t) {
            ScriptedVisual* visual = t.visuals.at(name);
            visual->script = [&t, visual, script] {
                visual->script = nullptr;
                script(t);
            };
        };
    };
    struct Case {
        const char* name;
        Script script;
    };
    const Case cases[] = {
        {"nothing", [](VisitTree&) {}},
        {"a sibling added", on("i1", [](VisitTree& t) { t.Make("late", t.Find("p1")); })},
        {"a later sibling deleted", on("i1", [](VisitTree& t) { t.Delete("i2"); })},
        {"a later subtree hidden", on("i1", [](VisitTree& t) { t.Find("p3")->SetVisible(false); })},
        {"a passed hidden subtree shown",
         on("i4", [](VisitTree& t) { t.Find("p2")->SetVisible(true); })},
        {"an object moved into the list being walked",
         on("i1", [](VisitTree& t) { t.Find("i5")->SetParent(t.Find("p1"), false); })},
        {"a child added before its parent's loop",
         on("p1", [](VisitTree& t) { t.Make("first", t.Find("p1")); })},
        {"a motion and a skipped draw given ahead",
         on("i1",
            [](VisitTree& t) {
                // i1 lies in w's subtree and v comes after w, so both changes are made ahead of
                // the walk. They must count in this same frame, whatever was recorded about v and
                // i5 earlier.
                t.Find("v")->GetMotionController().SetMotion("sway");
                t.Find("i5")->SetSkipDrawOnce(true);
            })},
        {"a motion taken away ahead",
         on("w", [](VisitTree& t) { t.Find("p1")->GetMotionController().SetMotion("none"); })},
        {"an object of another class deletes itself",
         [](VisitTree& t) { new SelfDeleting("gone", t.Find("p1")); }},
        {"an object of another class changes the tree",
         [](VisitTree& t) {
             static_cast<RecordingObject*>(t.Find("p3"))->onUpdate = [&t] {
                 static_cast<RecordingObject*>(t.Find("p3"))->onUpdate = nullptr;
                 t.Make("added", t.Find("v"));
                 t.Find("i4")->SetVisible(false);
             };
         }},
    };
    // Must be set before the trees are built, because each gives p1 a motion in its constructor.
    cMotionController::SetPlayerCreator(&MakePlayer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cSceneManager* manager = cSceneManager::Instance();
        // Declared before root, so that they outlive it: objects below root still write to their
        // log while they are deleted.
        EventLog fromRecords, fromObjects;
        VisitTree walked(manager->GetRoot(), &fromRecords);
        cSceneObject root("root", nullptr);
        VisitTree reference(&root, &fromObjects);
        // Both trees get one update before the script, which also uses up the skipped draw that i2
        // starts with.
        manager->Update(0.0f);
        root.Update(0.0f);
        fromRecords.clear();
        fromObjects.clear();
        c.script(walked);
        c.script(reference);
        // Scripts act in the first frame. The later ones show that objects added, moved or shown
        // on the way take part normally, and that the two walks have not drifted apart.
        for (int frame = 0; frame < 3; ++frame) {
            // Switched before each update, because a script may set a motion during the walk and
            // the new player must log to the tree it belongs to.
            g_playerLog = &fromRecords;
            manager->Update(0.016f);
            g_playerLog = &fromObjects;
            root.Update(0.016f);
            EXPECT_EQ(fromRecords, fromObjects) << "frame " << frame;
            for (const auto& [name, object] : reference.objects) {
                EXPECT_EQ(walked.Find(name)->IsSkipDrawOnce(), object->IsSkipDrawOnce()) << name;
            }
            fromRecords.clear();
            fromObjects.clear();
        }
        delete cSceneManager::InstancePointer();
    }
    cMotionController::SetPlayerCreator(nullptr);
    SingletoneBase::DestroyAll();
}

TEST(SceneUpdateWalk, AnUpdateCalledOutsideTheManagerLeavesTheWorldsAlone) {
    cSceneObject root("root", nullptr);
    cSceneObject* child = new cSceneObject("child", &root);
    child->GetTransform().SetLocal(At(1, 2, 3));
    root.Update(0.016f);
    // The local matrix was changed, yet the world still has its starting value: neither SetLocal
    // nor a direct Update computes it.
    EXPECT_EQ(child->GetTransform().GetWorld(), kIdentityMatrix);
}

}  // namespace
