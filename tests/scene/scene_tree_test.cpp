/*
 * Exercises the scene object tree on its own, without the scene manager: child order, reparenting,
 * lookups, events, destruction and layers. Tests build a small tree, change it, and compare lists
 * of names or log entries, so that membership and order are checked in one step. Passing a parent
 * to the constructor puts the object in that parent's list, and the parent's destructor deletes
 * what is still there, which is why many children are created with new and not kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_objects.h"
#include "scene/scene_object.h"

namespace {

// Order is preserved, and a failed comparison prints readable names instead of addresses. Entries
// are dereferenced without a check, so the list must hold no null.
std::vector<std::string> Names(const std::vector<cSceneObject*>& objects) {
    std::vector<std::string> names;
    for (const cSceneObject* object : objects) names.push_back(object->GetName());
    return names;
}

std::vector<std::string> ChildNames(const cSceneObject& object) {
    return Names(object.GetChildren().GetList());
}

TEST(SceneTree, ChildrenKeepInsertionOrderAndMoveToFrontOrBack) {
    cSceneObject root("root", nullptr);
    cSceneObject* a = new cSceneObject("a", &root);
    new cSceneObject("b", &root);
    cSceneObject* c = new cSceneObject("c", &root);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(a->GetParent(), &root);

    root.GetChildren().AddChild(a);  // already there: keeps its place
    // From a, b, c the move to the front gives c, a, b and the move to the back gives a, b, c
    // again; the objects that are not moved keep their relative order.
    c->ReorderInParent(true);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"c", "a", "b"}));
    c->ReorderInParent(false);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "b", "c"}));

    // An object outside the list can't be moved within it: the call must neither insert the
    // stranger nor disturb the others.
    cSceneObject stranger("stranger", nullptr);
    root.GetChildren().MoveChild(&stranger, true);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(SceneTree, SetParentMovesBetweenListsAndDetaches) {
    cSceneObject left("left", nullptr);
    cSceneObject right("right", nullptr);
    // On the stack, so no parent may still hold it when that parent dies and deletes its children.
    // Declared last, it is destroyed first, and the final SetParent(nullptr) has already detached
    // it.
    cSceneObject child("child", &left);
    EXPECT_TRUE(child.SetParent(&right, false));
    EXPECT_TRUE(left.GetChildren().GetList().empty());
    EXPECT_EQ(ChildNames(right), (std::vector<std::string>{"child"}));
    EXPECT_TRUE(child.SetParent(&right, false));  // same parent: nothing changes
    EXPECT_EQ(right.GetChildren().GetList().size(), 1u);
    EXPECT_TRUE(child.SetParent(nullptr, false));
    EXPECT_EQ(child.GetParent(), nullptr);
    EXPECT_TRUE(right.GetChildren().GetList().empty());
}

TEST(SceneTree, RefusesParentsThatWouldMakeACycle) {
    LogCapture capture;
    cSceneObject top("top", nullptr);
    cSceneObject* middle = new cSceneObject("middle", &top);
    cSceneObject* bottom = new cSceneObject("bottom", middle);
    struct Case {
        cSceneObject* object;
        cSceneObject* parent;
    };
    // The pairs cover an object below itself, below its child and below its grandchild, and a pair
    // that leaves the root out.
    const Case refused[] = {{&top, &top}, {&top, middle}, {&top, bottom}, {middle, bottom}};
    for (const Case& c : refused) {
        // Null for top and top for middle: a refused call must leave the old link as it was.
        cSceneObject* before = c.object->GetParent();
        EXPECT_FALSE(c.object->SetParent(c.parent, false))
            << c.object->GetName() << " under " << c.parent->GetName();
        EXPECT_EQ(c.object->GetParent(), before);
    }
    EXPECT_EQ(ChildNames(top), (std::vector<std::string>{"middle"}));
    EXPECT_EQ(ChildNames(*middle), (std::vector<std::string>{"bottom"}));
    EXPECT_EQ(LogCapture::Count("cannot go below"), 4u);
    EXPECT_TRUE(bottom->SetParent(&top, false));  // moving up is fine
}

TEST(SceneTree, PathLookups) {
    cSceneObject root("root", nullptr);
    cSceneObject* border = new cSceneObject("border", &root);
    cSceneObject* close = new cSceneObject("close", border);
    cSceneObject* deep = new cSceneObject("deep", close);
    // Differs only in case from border's child and sits directly below root, so a lookup of
    // "close" that ignored case would wrongly find it.
    new cSceneObject("Close", &root);
    struct Case {
        const char* path;
        cSceneObject* found;
    };
    // A trailing slash is accepted, so "border/" gives border itself. Each part is matched with
    // its case among the children of the object found so far, and an empty path gives null, not
    // the root.
    const Case cases[] = {
        {"border/close", close},     {"border/", border},       {"border", border},
        {"border/close/deep", deep}, {"close", nullptr},        {"border/missing", nullptr},
        {"missing/close", nullptr},  {"BORDER/close", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(root.FindChildByPath(c.path), c.found) << c.path;
    EXPECT_EQ(root.FindChild("close"), nullptr);  // direct children only
}

TEST(SceneTree, NumberedChildrenStopAtTheFirstGapAndAppend) {
    cSceneObject root("root", nullptr);
    // Created out of number order, so the result shows whether numbers or list positions decide.
    // "button_2b" starts like number 2 but must not fill that gap.
    for (const char* name : {"button_1", "button_0", "button_3", "button_x", "button_2b"}) {
        new cSceneObject(name, &root);
    }
    // Already in the vector before the search, to show that results are appended and nothing is
    // cleared.
    cSceneObject marker("marker", nullptr);
    std::vector<cSceneObject*> found{&marker};
    // Finds 0, then 1, and stops because there is no 2; button_3 is not reached. Starting at 3
    // finds it, and starting at 2 finds nothing.
    root.FindNumberedChildren(found, "button_", 0);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"marker", "button_0", "button_1"}));

    found.clear();
    root.FindNumberedChildren(found, "button_", 3);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"button_3"}));
    found.clear();
    root.FindNumberedChildren(found, "button_", 2);
    EXPECT_TRUE(found.empty());
}

TEST(SceneTree, PropertyLookups) {
    cSceneObject root("root", nullptr);
    cSceneObject* a = new cSceneObject("a", &root);
    cSceneObject* b = new cSceneObject("b", &root);
    cSceneObject* c = new cSceneObject("c", &root);
    a->SetProperty("kind", "key");
    b->SetProperty("kind", "coin");
    c->SetProperty("kind", "key");
    // Both a and c match; the single lookup returns the first in child order.
    EXPECT_EQ(root.FindChildByProperty("kind", "key"), a);
    EXPECT_EQ(root.FindChildByProperty("kind", "Key"), nullptr);
    std::vector<cSceneObject*> found;
    root.FindChildrenByProperty(found, "kind", "key");
    EXPECT_EQ(Names(found), (std::vector<std::string>{"a", "c"}));
}

TEST(SceneTree, PropertiesAndEnabledNotification) {
    EventLog log;
    RecordingObject object("o", nullptr, &log);
    EXPECT_EQ(object.GetProperty("missing"), "");
    object.SetProperty("speed", "2.5");
    EXPECT_EQ(object.GetProperty("speed"), "2.5");
    object.SetPropertyW("title", u"Gr\u00fc\u00dfe");
    // The wide setter stores UTF-8: U+00FC becomes c3 bc and U+00DF becomes c3 9f. The literal is
    // split because the final "e" would otherwise be read as another digit of the hex escape.
    EXPECT_EQ(object.GetProperty("title"),
              "Gr\xc3\xbc\xc3\x9f"
              "e");

    EXPECT_TRUE(object.IsEnabled());
    EXPECT_TRUE(object.IsVisible());
    EXPECT_FALSE(object.IsSkipDrawOnce());
    object.SetEnabled(true);  // unchanged, still told
    object.SetEnabled(false);
    EXPECT_FALSE(object.IsEnabled());
    EXPECT_EQ(log, (EventLog{"o.enabled", "o.enabled"}));
}

// A delegate to a free function carries no state of its own, so the log is reached through this
// pointer. It refers to a local of the test and must be reset before that local goes.
EventLog* g_raised = nullptr;
void RecordRaise(cSceneObject* object) {
    g_raised->push_back("raised by " + object->GetName());
}
void RecordOther(cSceneObject* object) {
    g_raised->push_back("other by " + object->GetName());
}

TEST(SceneTree, EventsReplaceAndEntriesSeeLaterDelegates) {
    EventLog log;
    g_raised = &log;
    cSceneObject object("button", nullptr);
    object.RaiseEvent("on_click");  // no delegate: nothing
    // Fetched before any delegate is set. The same entry must show the one set afterwards, so a
    // caller can look it up once and keep the pointer.
    cSceneObject::EventDelegate* entry = object.GetEventEntry("on_click");
    object.SetEvent("on_click", MakeDelegate(&RecordRaise));
    ASSERT_TRUE(*entry);
    (*entry)->Invoke(&object);
    object.SetEvent("on_click", MakeDelegate(&RecordOther));
    object.RaiseEvent("on_click");
    EXPECT_EQ(log, (EventLog{"raised by button", "other by button"}));
    g_raised = nullptr;
}

TEST(SceneTree, DestructorRaisesOnDeleteFirstThenDeletesChildrenLastToFirstBeforeTheVisual) {
    EventLog log;
    auto* parent = new RecordingObject("parent", nullptr, &log);
    cSceneObject holder("holder", nullptr);
    parent->SetParent(&holder, false);
    GiveVisual(parent, &log);
    new RecordingObject("first", parent, &log);
    new RecordingObject("second", parent, &log);

    // Notes the state at the moment of the event: whether the parent link still stands and how
    // many children are left.
    struct Watcher {
        EventLog* log;
        void OnDelete(cSceneObject* object) {
            std::string note = object->GetName() + ".on_delete";
            note += object->GetParent() ? " attached" : " detached";
            note += " with " + std::to_string(object->GetChildren().GetList().size());
            log->push_back(note);
        }
    } watcher{&log};
    // The cast gives the braced list a single element type; the loop can't deduce one from two
    // different pointer types.
    for (cSceneObject* object : {static_cast<cSceneObject*>(parent), parent->FindChild("first"),
                                 parent->FindChild("second")}) {
        object->SetEvent("on_delete", MakeDelegate(&watcher, &Watcher::OnDelete));
    }
    log.clear();
    delete parent;
    EXPECT_EQ(log, (EventLog{"parent.delete", "parent.on_delete attached with 2", "second.delete",
                             "second.on_delete attached with 0", "first.delete",
                             "first.on_delete attached with 0", "parent.visual deleted"}));
    // The deleted object has left the holder's list; otherwise the holder's destructor would
    // delete it a second time.
    EXPECT_TRUE(holder.GetChildren().GetList().empty());
}

TEST(SceneTree, LayerReachesEveryDescendant) {
    cSceneObject root("root", nullptr);
    cSceneObject* child = new cSceneObject("child", &root);
    cSceneObject* grandchild = new cSceneObject("grandchild", child);
    EXPECT_EQ(grandchild->GetLayer(), 0);
    root.SetLayer(60);
    EXPECT_EQ(child->GetLayer(), 60);
    EXPECT_EQ(grandchild->GetLayer(), 60);
}

}  // namespace
