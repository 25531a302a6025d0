/*
 * Checks the flat list of a scene tree that the per-frame walks can read in place of the objects.
 * Refresh lists the tree, parents before children; after that, changes to an object are expected
 * to reach its record without another Refresh, while changes of the tree's shape need one. Each
 * object knows its place in only one list, so the order listed last is the one kept in step. The
 * final test compares collecting drawables from the records with collecting them from the objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/math/matrix.h"
#include "recording_objects.h"
#include "scene/draw_list.h"
#include "scene/frame_order.h"
#include "scene/scene_object.h"

namespace {

// The names in the order's records, checking on the way that each object knows its place.
std::vector<std::string> Listed(const cFrameOrder& order) {
    std::vector<std::string> names;
    for (size_t i = 0; i < order.GetSize(); ++i) {
        const cSceneObject* object = order.GetObject(i);
        // An object finds its record through this index, so it has to equal the position in the
        // list or a change would be written to another object's record.
        EXPECT_EQ(object->GetChildren().GetWalkIndex(), i) << object->GetName();
        names.push_back(object->GetName());
    }
    return names;
}

// root
//   a
//     a1
//     a2
//   b
//     b1
class FrameOrder : public ::testing::Test {
protected:
    // Builds the tree drawn above. The members are initialised in the order they are declared, so
    // each parent exists before its children are attached to it.
    FrameOrder()
        : a(new cSceneObject("a", &root)),
          a1(new cSceneObject("a1", a)),
          a2(new cSceneObject("a2", a)),
          b(new cSceneObject("b", &root)),
          b1(new cSceneObject("b1", b)) {}

    std::vector<std::string> Refreshed() {
        order.Refresh(root);
        return Listed(order);
    }

    cSceneObject root{"root", nullptr};
    cSceneObject* a;
    cSceneObject* a1;
    cSceneObject* a2;
    cSceneObject* b;
    cSceneObject* b1;
    cFrameOrder order;
};

using Names = std::vector<std::string>;

TEST_F(FrameOrder, ListsParentsBeforeChildrenInListOrder) {
    EXPECT_EQ(Refreshed(), (Names{"root", "a", "a1", "a2", "b", "b1"}));
    // Nothing has changed since the first call, so this one covers a Refresh that finds the tree
    // as it was.
    EXPECT_EQ(Refreshed(), (Names{"root", "a", "a1", "a2", "b", "b1"}));
}

TEST_F(FrameOrder, FollowsEveryChangeOfTheTree) {
    order.Refresh(root);
    struct Case {
        const char* what;
        std::function<void()> change;
        Names expected;
    };
    // The cases run in turn on one tree, each expecting the result of all before it. The move has
    // put a1 under b1, so deleting b takes b1, a1 and b2 along and leaves only a and a2. After
    // that a1, b and b1 dangle and must not be used.
    const Case cases[] = {
        {"reorder", [&] { b->ReorderInParent(true); }, {"root", "b", "b1", "a", "a1", "a2"}},
        {"add", [&] { new cSceneObject("b2", b); }, {"root", "b", "b1", "b2", "a", "a1", "a2"}},
        {"move", [&] { a1->SetParent(b1, false); },
         {"root", "b", "b1", "a1", "b2", "a", "a2"}},
        {"delete", [&] { delete b; }, {"root", "a", "a2"}},
        {"detach", [&] { a2->SetParent(nullptr, false); }, {"root", "a"}},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Refreshed(), c.expected) << c.what;
    }
    // Detached by the last case, a2 has no parent left to delete it.
    delete a2;
}

TEST_F(FrameOrder, ListsAnotherRootEvenWithoutChange) {
    order.Refresh(root);
    // The tree is unchanged, so only the different root can tell Refresh that it has to list
    // again.
    order.Refresh(*b);
    EXPECT_EQ(Listed(order), (Names{"b", "b1"}));
}

// The names of the records that no longer hold what their objects would give the collection.
Names Mismatched(const cFrameOrder& order) {
    Names names;
    for (size_t i = 0; i < order.GetSize(); ++i) {
        if (!order.MatchesObject(i)) names.push_back(order.GetObject(i)->GetName());
    }
    return names;
}

Matrix Depth(float z) {
    Matrix m;
    MakeTranslationMatrix(m, {0.0f, 0.0f, z});
    return m;
}

// Global because MakePlayer is handed over as a plain function pointer and cannot capture a log of
// the test.
EventLog g_playerLog;
std::unique_ptr<cMotionPlayer> MakePlayer(const std::string& name, cSceneObject& owner) {
    // An empty motion name gives no player, which is how the "no motion" case takes the motion
    // away.
    if (name.empty()) return nullptr;
    return std::make_unique<FakeMotionPlayer>(owner.GetName(), &g_playerLog);
}

TEST_F(FrameOrder, RecordsFollowEveryChangeOfWhatTheWalksRead) {
    // The creator is shared by all motion controllers, so it is set back to null at the end of the
    // test.
    cMotionController::SetPlayerCreator(&MakePlayer);
    order.Refresh(root);
    struct Case {
        const char* what;
        std::function<void()> change;
        // True where objects are added, moved or deleted. In the other cases Refresh is not
        // called, so the record can only match if the change itself updated it.
        bool changesShape;
    };
    const Case cases[] = {
        {"hide", [&] { a->SetVisible(false); }, false},
        {"show", [&] { a->SetVisible(true); }, false},
        {"skip draw once", [&] { a1->SetSkipDrawOnce(true); }, false},
        {"layer of a subtree", [&] { b->SetLayer(3); }, false},
        {"visual", [&] { GiveVisual(a2, nullptr); }, false},
        {"no visual", [&] { a2->SetVisual(nullptr); }, false},
        {"draw without visual", [&] { b1->SetDrawWithoutVisual(true); }, false},
        {"local depth", [&] { a->GetTransform().SetLocal(Depth(5.0f)); root.UpdateWorldTree(); },
         false},
        {"alpha", [&] { b->SetColor({0.0f, 1.0f, 1.0f, 1.0f}); root.UpdateWorldTree(); }, false},
        {"world matrix", [&] { a1->GetTransform().SetWorldMatrix(Depth(-2.0f)); }, false},
        {"local matrix, world not yet computed", [&] { b1->GetTransform().SetLocal(Depth(1.0f)); },
         false},
        {"parent's world computed again",
         [&] {
             b->SetColor({0.5f, 1.0f, 1.0f, 1.0f});
             // Computes the world of b alone, where the cases above go through the whole tree from
             // the root.
             b->GetTransform().UpdateWorld();
         },
         false},
        {"motion", [&] { a2->GetMotionController().SetMotion("sway"); }, false},
        {"no motion", [&] { a2->GetMotionController().SetMotion(""); }, false},
        {"re-parent", [&] { a1->SetParent(b1, true); }, true},
        {"add", [&] { GiveVisual(new cSceneObject("b2", b), nullptr); }, true},
        {"delete", [&] { delete b; }, true},
    };
    for (const Case& c : cases) {
        c.change();
        if (c.changesShape) order.Refresh(root);
        // Looks at every record after each change, so a change that spoils the record of another
        // object, such as a child, is found too.
        EXPECT_EQ(Mismatched(order), Names{}) << c.what;
    }
    cMotionController::SetPlayerCreator(nullptr);
}

TEST_F(FrameOrder, ListsAgainWhenAnotherOrderHasBeenListedSince) {
    order.Refresh(root);
    cFrameOrder other;
    // Listing the same tree again gives the objects their places in other, and from here on their
    // changes reach its records and not those of order.
    other.Refresh(root);
    a->SetLayer(2);
    a1->SetVisible(false);
    EXPECT_EQ(Mismatched(other), Names{});
    // The shape is the same as when order was first listed, but its records missed the two
    // changes, so Refresh must not rely on the shape alone.
    order.Refresh(root);
    EXPECT_EQ(Mismatched(order), Names{});
}

// The objects and cameras of a collection of root, in order. From the records, an object of
// its own class ("own", which draws itself) is drawn through the object, every other through
// its visual.
using Collected = std::vector<std::pair<std::string, const cCamera*>>;
Collected Collect(cSceneObject& root, bool fromRecords) {
    cDrawList list;
    const cCamera* camera = nullptr;
    root.CollectDrawables(list, camera);
    Collected out;
    for (const DrawEntry& entry : list.GetEntries()) {
        const std::string& name = entry.object->GetName();
        // The entry's visual tells which way it was collected: null when the object itself does
        // the drawing, the object's visual when the record supplied it.
        const cObjectVisual* drawn = fromRecords && name != "own" ? entry.object->GetVisual()
                                                                  : nullptr;
        EXPECT_EQ(entry.visual, drawn) << name;
        out.emplace_back(name, entry.camera);
    }
    return out;
}

// The collection from the records against the one from the objects, over a tree with objects
// of other classes (a camera holder, one that draws itself) and changes between frames.
TEST_F(FrameOrder, CollectsFromTheRecordsWhatTheObjectsGive) {
    CameraHolder* camera = new CameraHolder("camera", a);
    RecordingObject* own = new RecordingObject("own", camera, nullptr);
    // The list needs one element type, so own is cast to the base class the other pointers already
    // have.
    for (cSceneObject* object : {a, a1, a2, b, b1, static_cast<cSceneObject*>(own)}) {
        GiveVisual(object, nullptr);
    }
    GiveVisual(new cSceneObject("under camera", camera), nullptr);
    // The changes add up, and the first does nothing, so the untouched tree is compared too.
    const std::function<void()> changes[] = {
        [] {},
        [&] { a1->SetSkipDrawOnce(true); },
        [&] { b->SetVisible(false); },
        [&] { camera->SetColor({0.0f, 1.0f, 1.0f, 1.0f}); root.UpdateWorldTree(); },
        [&] { camera->SetColor({1.0f, 1.0f, 1.0f, 1.0f}); root.UpdateWorldTree(); },
        [&] { camera->SetVisible(false); },
        [&] { camera->SetVisible(true); b->SetVisible(true); a2->SetDrawWithoutVisual(true); },
        [&] { a2->SetVisual(nullptr); b1->SetParent(camera, false); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        // Taken before the scope below exists, so it goes through the objects and serves as the
        // reference. The second collection has to see the same state, so a1's single skip must not
        // be used up by this one.
        const Collected fromObjects = Collect(root, false);
        // Two empty collections would be equal and prove nothing.
        EXPECT_FALSE(fromObjects.empty());
        order.Refresh(root);
        // While this lives, collecting from root reads the records; it ends with the loop's pass,
        // so the next reference comes from the objects again. Refresh has to come first, since a
        // change may have altered the tree.
        const cFrameOrder::Scope scope(order);
        EXPECT_EQ(Collect(root, true), fromObjects) << "change " << i;
    }
}

}  // namespace
