/*
 * Exercises the scene manager's type table, its queues of deletions and attachments, and the fate
 * of queued objects at exit. Requests wait for the next Update, which deletes first, then attaches
 * and then updates the tree; a typical test queues work, calls Update and compares the log with
 * the expected entries. Deletions are seen through the objects' on_delete event, which writes
 * through a global pointer to the running test's log. The last test queues from other threads
 * while the main thread runs frames, and uses Lock to keep two requests together.
 */
#include "scene/scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "recording_objects.h"
#include "scene/scene_types.h"

namespace {

EventLog* g_log = nullptr;

// The fixture's tree outlives its log pointer by a moment at the end of each test.
void NoteDeleted(cSceneObject* object) {
    if (g_log) g_log->push_back(object->GetName() + " deleted");
}
void NoteAttached(cSceneObject* object) {
    g_log->push_back(object->GetName() + " attached below " +
                     (object->GetParent() ? object->GetParent()->GetName() : "nothing"));
}

class SceneManagerQueues : public ::testing::Test {
protected:
    SceneManagerQueues() : manager(cSceneManager::Instance()) { g_log = &log; }
    // Runs before the members are destroyed, so the deletions that reset causes afterwards find a
    // null pointer and NoteDeleted writes nothing.
    ~SceneManagerQueues() override { g_log = nullptr; }

    // A recording object whose deletion is logged through its "on_delete" event.
    RecordingObject* Make(const std::string& name, cSceneObject* parent) {
        // The null log keeps the object's own steps out, which leaves its deletion as the only
        // thing it reports. Logged is the variant for tests that also compare updates.
        auto* object = new RecordingObject(name, parent, nullptr);
        object->SetEvent("on_delete", MakeDelegate(&NoteDeleted));
        return object;
    }
    RecordingObject* Logged(const std::string& name, cSceneObject* parent) {
        auto* object = new RecordingObject(name, parent, &log);
        object->SetEvent("on_delete", MakeDelegate(&NoteDeleted));
        return object;
    }
    size_t Count(const std::string& entry) const {
        return static_cast<size_t>(std::count(log.begin(), log.end(), entry));
    }

    // Declared before reset, so that visuals and logged objects, which hold its address directly,
    // can still write to it while the scene is torn down.
    EventLog log;
    SingletonReset reset;
    cSceneManager* manager;
};

// Node descriptions refer to a type by its index, so a shifted number would silently build another
// type. Engine types take 0 to 11 in this order, and game types get the next free numbers.
TEST_F(SceneManagerQueues, TypeIndicesArePinned) {
    cFactory& table = manager->GetTypeTable();
    RegisterEngineSceneTypes(table);
    const char* const names[] = {"object",  "geometry", "button",      "text",
                                 "flash",   "slider",   "checkbox",    "render_target",
                                 "psystem", "editbox",  "button_text", "menu_item"};
    ASSERT_EQ(table.Count(), 12);
    for (int index = 0; index < 12; ++index) EXPECT_EQ(table.IndexOf(names[index]), index);
    // The game's own types follow; a name registered again keeps its index.
    table.Register("light", &SceneTypeCreator<cSceneObject>);
    table.Register("inventory", &SceneTypeCreator<cSceneObject>);
    // Repeating "object" uses up no number: "inventory" got 13 and "character" still gets 14.
    table.Register("object", &SceneTypeCreator<cSceneObject>);
    table.Register("character", &SceneTypeCreator<cSceneObject>);
    EXPECT_EQ(table.IndexOf("light"), 12);
    EXPECT_EQ(table.IndexOf("inventory"), 13);
    EXPECT_EQ(table.IndexOf("character"), 14);
    EXPECT_EQ(table.IndexOf("object"), 0);
    EXPECT_EQ(table.IndexOf("camera"), -1);
}

TEST_F(SceneManagerQueues, CreateObjectBuildsAPlainObjectForAnUnknownIndex) {
    RegisterEngineSceneTypes(manager->GetTypeTable());
    LogCapture capture;
    // Index 11 is the last engine type and 12 the first one past the end. The three indices
    // outside the table, 12, -1 and 1000, each give a plain object with the requested name and
    // parent, and one log message.
    const std::pair<int, const char*> cases[] = {
        {0, "object"}, {11, "menu_item"}, {12, "object"}, {-1, "object"}, {1000, "object"}};
    for (const auto& [index, type] : cases) {
        const std::string name = "made_" + std::to_string(index);
        cSceneObject* made = manager->CreateObject(index, name, manager->GetRoot());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetName(), name);
        EXPECT_EQ(made->GetParent(), manager->GetRoot());
        EXPECT_STREQ(made->GetTypeName(), type);
    }
    EXPECT_EQ(LogCapture::Count("does not exist"), 3u);
}

TEST_F(SceneManagerQueues, DeletionsComeFirstThenAttachmentsThenTheUpdate) {
    RecordingObject* doomed = Logged("doomed", manager->GetRoot());
    RecordingObject* arriving = Logged("arriving", nullptr);
    // Queued before the deletion on purpose: the expected log shows that the kind of request
    // decides the order, not the time it was made. The doomed object gets no update any more,
    // while the arriving one is updated in the very Update that attaches it.
    manager->QueueAttach(arriving, manager->GetRoot(), MakeDelegate(&NoteAttached));
    manager->DeleteLater(doomed);
    EXPECT_EQ(doomed->GetParent(), manager->GetRoot());  // still in the tree until the update
    EXPECT_EQ(arriving->GetParent(), nullptr);
    manager->Update(0.0f);
    EXPECT_EQ(log, (EventLog{"doomed.delete", "doomed deleted", "arriving attached below root",
                             "arriving.update"}));
}

TEST_F(SceneManagerQueues, DeletedDuringTheUpdateIsDrawnThenGoesAtTheNextUpdate) {
    cSceneObject* sprite = Make("sprite", manager->GetRoot());
    GiveVisual(sprite, &log);
    RecordingObject* script = Make("script", manager->GetRoot());
    script->onUpdate = [&] {
        script->onUpdate = nullptr;
        manager->DeleteLater(sprite);
    };
    manager->Update(0.0f);
    log.clear();
    manager->Draw();
    EXPECT_EQ(log, (EventLog{"sprite.draw"}));
    log.clear();
    manager->Update(0.0f);
    // The event comes before the visual goes, so a handler of on_delete still sees the object with
    // its visual.
    EXPECT_EQ(log, (EventLog{"sprite deleted", "sprite.visual deleted"}));
}

TEST_F(SceneManagerQueues, EveryObjectIsDeletedOnceWhateverTheList) {
    RecordingObject* window = Make("window", manager->GetRoot());
    RecordingObject* button = Make("button", window);
    RecordingObject* lone = Make("lone", manager->GetRoot());
    // Six requests lead to three deletions, in the order of the first request for each object. The
    // button goes before its window, so the window no longer has it as a child to delete, and the
    // second request for the button must not touch freed memory.
    manager->DeleteLater(button);
    manager->DeleteLater(window);
    manager->DeleteLater(button);
    manager->DeleteLater(lone);
    manager->DeleteLater(lone);
    manager->DeleteLater(manager->GetRoot());  // refused
    manager->Update(0.0f);
    EXPECT_EQ(log, (EventLog{"button deleted", "window deleted", "lone deleted"}));
    manager->Update(0.0f);
    // The lists were emptied by the first Update; a request left behind would add a fourth entry
    // here.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SceneManagerQueues, DeletionsQueuedByDestructorsRunInTheSamePass) {
    RecordingObject* loader = Make("loader", manager->GetRoot());
    RecordingObject* logo = Make("logo", manager->GetRoot());
    // The delegate holds the address of this local, so it has to outlive the Update that deletes
    // the loader.
    struct Chain {
        cSceneManager* manager;
        cSceneObject* next;
        void OnDelete(cSceneObject* object) {
            g_log->push_back(object->GetName() + " deleted");
            // Adds to the list of deletions while that list is being worked through. The pass goes
            // on until nothing is left, so one Update removes the logo too.
            manager->DeleteLater(next);
        }
    } chain{manager, logo};
    loader->SetEvent("on_delete", MakeDelegate(&chain, &Chain::OnDelete));
    manager->DeleteLater(loader);
    manager->Update(0.0f);
    EXPECT_EQ(log, (EventLog{"loader deleted", "logo deleted"}));
}

TEST_F(SceneManagerQueues, AttachRequestsQueuedByDelegatesWaitForTheNextUpdate) {
    RecordingObject* first = Logged("first", nullptr);
    RecordingObject* second = Logged("second", nullptr);
    struct Chain {
        cSceneManager* manager;
        cSceneObject* next;
        void OnAttached(cSceneObject* object) {
            NoteAttached(object);
            // Unlike a deletion, an attachment requested from a delegate isn't taken up by the
            // running pass. "second" therefore misses the first Update completely and is attached
            // and updated in the next one.
            manager->QueueAttach(next, object, MakeDelegate(&NoteAttached));
        }
    } chain{manager, second};
    manager->QueueAttach(first, manager->GetRoot(), MakeDelegate(&chain, &Chain::OnAttached));
    manager->Update(0.0f);
    EXPECT_EQ(log, (EventLog{"first attached below root", "first.update"}));
    log.clear();
    manager->Update(0.0f);
    EXPECT_EQ(log, (EventLog{"second attached below first", "first.update", "second.update"}));
}

TEST_F(SceneManagerQueues, AttachingToNothingDetachesAndEmptyDelegatesAreSkipped) {
    RecordingObject* leaving = Make("leaving", manager->GetRoot());
    manager->QueueAttach(leaving, nullptr, MakeDelegate(&NoteAttached));
    RecordingObject* quiet = Make("quiet", nullptr);
    // The request is carried out even though there is nobody to tell, so the parent has to be
    // checked directly.
    manager->QueueAttach(quiet, manager->GetRoot(), cSceneObject::EventDelegate());
    manager->Update(0.0f);
    EXPECT_EQ(log, (EventLog{"leaving attached below nothing"}));
    EXPECT_EQ(quiet->GetParent(), manager->GetRoot());
    // Once detached, the object belongs to no tree and the test has to free it.
    delete leaving;
}

TEST_F(SceneManagerQueues, RequestsOfDeletedObjectsOrParentsAreDropped) {
    LogCapture capture;
    RecordingObject* gone = Make("gone", nullptr);
    RecordingObject* target = Make("target", manager->GetRoot());
    RecordingObject* orphan = Make("orphan", nullptr);
    Make("orphan_child", orphan);
    RecordingObject* moving = Make("moving", manager->GetRoot());
    manager->QueueAttach(gone, manager->GetRoot(), MakeDelegate(&NoteAttached));
    // Has no parent while it waits, so nothing but the queue leads to this tree. If the request
    // were merely dropped along with its target, the orphan and its child would leak.
    manager->QueueAttach(orphan, target, MakeDelegate(&NoteAttached));
    manager->QueueAttach(moving, target, MakeDelegate(&NoteAttached));
    // Deleted directly, not through the queue: the manager has to drop the pending request, or the
    // Update would attach a dangling pointer.
    delete gone;
    manager->DeleteLater(target);
    manager->Update(0.0f);
    // The detached tree that was waiting for the deleted parent goes with it; an attached
    // object stays where it was.
    EXPECT_EQ(log, (EventLog{"gone deleted", "target deleted", "orphan deleted",
                             "orphan_child deleted"}));
    // This object had a place in the tree, so losing the request costs it nothing.
    EXPECT_EQ(moving->GetParent(), manager->GetRoot());
    EXPECT_EQ(LogCapture::Count("\"orphan\" was waiting to go below \"target\""), 1u);
}

TEST_F(SceneManagerQueues, QueuedTreesAreFreedAtExit) {
    RecordingObject* waiting = Make("waiting", nullptr);
    Make("waiting_child", waiting);
    manager->QueueAttach(waiting, manager->GetRoot(), MakeDelegate(&NoteAttached));
    Make("in_tree", manager->GetRoot());
    manager->DeleteLater(Make("detached_doomed", nullptr));
    // Called inside the test because the fixture's destructor clears the log pointer before the
    // scene goes, which would hide these deletions. The manager pointer is dead from here on.
    // Entries are counted, not compared as a list, so the test fixes no order between the queues
    // and the tree.
    SingletoneBase::DestroyAll();
    EXPECT_EQ(Count("detached_doomed deleted"), 1u);
    EXPECT_EQ(Count("waiting deleted"), 1u);
    EXPECT_EQ(Count("waiting_child deleted"), 1u);
    EXPECT_EQ(Count("in_tree deleted"), 1u);
    EXPECT_EQ(Count("waiting attached below root"), 0u);
}

TEST_F(SceneManagerQueues, ObjectsThatTheTreesDestructorsDetachAreFreedAtExit) {
    // A page that its owner's destructor takes off another object and queues for deletion.
    RecordingObject* holder = Make("holder", manager->GetRoot());
    RecordingObject* page = Make("page", holder);
    // The last child goes first, so the owner is deleted before the holder.
    RecordingObject* owner = Make("owner", manager->GetRoot());
    struct Detacher {
        cSceneManager* manager;
        cSceneObject* page;
        void OnDelete(cSceneObject* object) {
            g_log->push_back(object->GetName() + " deleted");
            // By the time the holder is deleted, the page is no longer its child, so only the
            // request made in the next line can free it. It arrives while the manager is already
            // being destroyed, so the queue has to be emptied after the tree as well.
            page->SetParent(nullptr, false);
            manager->DeleteLater(page);
        }
    } detacher{manager, page};
    owner->SetEvent("on_delete", MakeDelegate(&detacher, &Detacher::OnDelete));
    SingletoneBase::DestroyAll();
    EXPECT_EQ(Count("owner deleted"), 1u);
    EXPECT_EQ(Count("page deleted"), 1u);
    EXPECT_EQ(Count("holder deleted"), 1u);
}

TEST_F(SceneManagerQueues, BuilderThreadHandsOverATreeInOneUpdate) {
    constexpr int kObjects = 1000;
    std::thread builder([this] {
        // Built without a parent, so the main thread can't reach these objects until they are
        // queued.
        cSceneObject* location = new cSceneObject("location", nullptr);
        for (int i = 0; i < kObjects; ++i) new cSceneObject("item_" + std::to_string(i), location);
        cSceneObject* panel = new cSceneObject("panel", nullptr);
        // Held across both calls, so an Update can't run between them and attach the location
        // without the panel.
        manager->Lock();
        manager->QueueAttach(location, manager->GetRoot(), cSceneObject::EventDelegate());
        manager->QueueAttach(panel, manager->GetRoot(), cSceneObject::EventDelegate());
        manager->Unlock();
    });
    // Created on the main thread before the remover starts. That thread only queues the request;
    // the deletion, and its log entry, happen in an Update on the main thread.
    cSceneObject* old = Make("old_location", manager->GetRoot());
    std::thread remover([this, old] { manager->DeleteLater(old); });
    for (int frame = 0; frame < 100; ++frame) {
        manager->ProcessInput();
        manager->Update(0.01f);
        manager->Draw();
        const size_t children = manager->GetRoot()->GetChildren().GetList().size();
        // Both queued trees arrive together or not at all.
        EXPECT_TRUE(manager->GetRoot()->FindChild("location") == nullptr ||
                    manager->GetRoot()->FindChild("panel") != nullptr);
        // At most old_location, location and panel are below the root at one time.
        EXPECT_LE(children, 3u);
    }
    builder.join();
    remover.join();
    // The 100 frames may end before either thread has queued its request. With both joined, this
    // Update takes in what is left and makes the checks below independent of timing.
    manager->Update(0.01f);
    cSceneObject* location = manager->GetRoot()->FindChild("location");
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->GetChildren().GetList().size(), static_cast<size_t>(kObjects));
    EXPECT_EQ(manager->GetRoot()->FindChild("old_location"), nullptr);
    EXPECT_EQ(Count("old_location deleted"), 1u);
}

}  // namespace
