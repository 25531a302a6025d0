/*
 * Checks in which order the scene manager's input and update walks call the objects, by comparing
 * the log they write with the full expected sequence. A fixture builds the same four objects below
 * the manager's root for each test; Input() and Update() empty the log, run one walk and return
 * what it wrote. Between walks the tests hide, disable or register objects as modal, or install
 * handlers that edit the tree while it is being walked. The manager is a singleton, so the fixture
 * also resets it between tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "recording_objects.h"
#include "scene/motion_controller.h"
#include "scene/scene_manager.h"

namespace {

EventLog* g_playerLog = nullptr;
// The motion name is ignored, so any name gives the owner a player that logs.
std::unique_ptr<cMotionPlayer> MakePlayer(const std::string&, cSceneObject& owner) {
    return std::make_unique<FakeMotionPlayer>(owner.GetName(), g_playerLog);
}

// root
//   window
//     ok
//     cancel
//   button
class SceneWalks : public ::testing::Test {
protected:
    // The members are initialised in the order of their declaration, so window exists before ok
    // and cancel are put below it. Creation order also fixes the list order that the expected logs
    // rely on.
    SceneWalks()
        : manager(cSceneManager::Instance()),
          window(new RecordingObject("window", manager->GetRoot(), &log)),
          ok(new RecordingObject("ok", window, &log)),
          cancel(new RecordingObject("cancel", window, &log)),
          button(new RecordingObject("button", manager->GetRoot(), &log)) {}

    // Returns a copy, so a later walk that empties the log leaves an earlier result intact.
    EventLog Input() {
        log.clear();
        manager->ProcessInput();
        return log;
    }
    EventLog Update() {
        log.clear();
        manager->Update(0.1f);
        return log;
    }

    EventLog log;
    SingletonReset reset;  // after the log: the tree's destructors still write to it
    cSceneManager* manager;
    RecordingObject* window;
    RecordingObject* ok;
    RecordingObject* cancel;
    RecordingObject* button;
};

TEST_F(SceneWalks, InputReachesParentsBeforeChildrenInListOrder) {
    EXPECT_EQ(Input(), (EventLog{"window.pre", "window.input", "ok.pre", "ok.input", "cancel.pre",
                                 "cancel.input", "button.pre", "button.input"}));
}

TEST_F(SceneWalks, ConsumedInputBlocksTheSubtreeButNotPreInput) {
    window->consumes = true;
    EXPECT_EQ(Input(), (EventLog{"window.pre", "window.input", "ok.pre", "cancel.pre", "button.pre",
                                 "button.input"}));
}

TEST_F(SceneWalks, HiddenOrDisabledSubtreesReceiveNothing) {
    // The first pass hides an enabled window, the second disables a visible one, so each flag has
    // to stop the walk by itself.
    for (const bool hide : {true, false}) {
        window->SetVisible(!hide);
        window->SetEnabled(hide);
        log.clear();
        EXPECT_EQ(Input(), (EventLog{"button.pre", "button.input"})) << hide;
    }
}

TEST_F(SceneWalks, HandlerThatRemovesOrMovesASiblingEndsTheLoopForThisFrame) {
    cSceneObject* removed = nullptr;
    ok->onInput = [&] {
        // Once detached, cancel has no parent to delete it, so the pointer is kept for the delete
        // after the walk.
        removed = cancel;
        cancel->SetParent(nullptr, false);
    };
    EXPECT_EQ(Input(), (EventLog{"window.pre", "window.input", "ok.pre", "ok.input", "button.pre",
                                 "button.input"}));
    delete removed;

    new RecordingObject("third", window, &log);
    // The list is ok, third at this point and becomes third, ok. The loop over window's children
    // ends at the change, so third is left out for this frame, while the root's loop goes on to
    // button.
    ok->onInput = [&] { ok->ReorderInParent(false); };
    EXPECT_EQ(Input(), (EventLog{"window.pre", "window.input", "ok.pre", "ok.input", "button.pre",
                                 "button.input"}));
    ok->onInput = nullptr;
    EXPECT_EQ(Input(), (EventLog{"window.pre", "window.input", "third.pre", "third.input", "ok.pre",
                                 "ok.input", "button.pre", "button.input"}));
}

TEST_F(SceneWalks, NestedWalkOverTheSameListDoesNotRestartTheOuterOne) {
    // The handler changes the list and then walks it again; the outer walk must still stop.
    ok->onInput = [&] {
        // Cleared first, so that cancel is deleted only once.
        ok->onInput = nullptr;
        delete cancel;
        window->GetChildren().ForEachWhileUnchanged([](cSceneObject*) {});
    };
    // An empty delegate counts as none: deleting cancel has nothing to call.
    cancel->SetEvent("on_delete", cSceneObject::EventDelegate());
    EXPECT_EQ(Input(), (EventLog{"window.pre", "window.input", "ok.pre", "ok.input",
                                 "cancel.delete", "button.pre", "button.input"}));
}

TEST_F(SceneWalks, OnlyTheNewestModalObjectAndItsSubtreeReact) {
    window->SetModal(true);
    button->SetModal(true);
    // The object registered last is in charge. Pre-input still reaches everyone, but only button
    // gets input.
    EXPECT_EQ(manager->GetModalObject(), button);
    EXPECT_EQ(Input(),
              (EventLog{"window.pre", "ok.pre", "cancel.pre", "button.pre", "button.input"}));
    button->SetModal(false);  // input returns to the older one
    EXPECT_EQ(Input(), (EventLog{"window.pre", "window.input", "ok.pre", "ok.input", "cancel.pre",
                                 "cancel.input", "button.pre"}));
    window->consumes = true;
    EXPECT_EQ(Input(),
              (EventLog{"window.pre", "window.input", "ok.pre", "cancel.pre", "button.pre"}));
}

TEST_F(SceneWalks, RegisteringAgainMovesToTheBackAndDeletionUnregisters) {
    window->SetModal(true);
    button->SetModal(true);
    // The order goes from window, button to button, window. Taking window out then leaves button
    // in charge, which shows that it was moved and not entered twice.
    window->SetModal(true);
    EXPECT_EQ(manager->GetModalObject(), window);
    window->SetModal(false);
    EXPECT_EQ(manager->GetModalObject(), button);
    window->SetModal(false);  // not registered: nothing
    EXPECT_EQ(manager->GetModalObject(), button);

    delete button;
    EXPECT_EQ(manager->GetModalObject(), nullptr);
    // Three objects are left, with a pre-input and an input entry each.
    EXPECT_EQ(Input().size(), 6u);  // input flows again
}

// A box the game asks stays in front: what registers while it is open goes behind it (a
// window that opens meanwhile, or one that registers again), unless it lies inside it.
TEST_F(SceneWalks, AFrontHoldStaysInFrontOfLaterRegistrationsButNotOfItsOwnParts) {
    // While the hold lasts, button registers behind window, but ok goes in front because it is
    // below window. Releasing the hold removes window altogether, and button takes over.
    manager->SetFrontModal(window, true);
    button->SetModal(true);
    EXPECT_EQ(manager->GetModalObject(), window);
    EXPECT_EQ(Input(), (EventLog{"window.pre", "window.input", "ok.pre", "ok.input", "cancel.pre",
                                 "cancel.input", "button.pre"}));
    ok->SetModal(true);
    EXPECT_EQ(manager->GetModalObject(), ok) << "a part of the box";
    ok->SetModal(false);
    manager->SetFrontModal(window, false);
    EXPECT_EQ(manager->GetModalObject(), button) << "what waited behind gets the input";
    button->SetModal(false);
    EXPECT_EQ(manager->GetModalObject(), nullptr);
}

TEST_F(SceneWalks, HiddenModalObjectBlocksEverything) {
    ok->SetModal(true);
    // The walk doesn't enter window, so it never gets to ok. As ok is still the modal object,
    // button gets pre-input only.
    window->SetVisible(false);
    EXPECT_EQ(Input(), (EventLog{"button.pre"}));
}

TEST_F(SceneWalks, UpdateVisitsVisibleObjectsAndClearsSkipDrawOnce) {
    cancel->SetVisible(false);
    button->SetSkipDrawOnce(true);
    cancel->SetSkipDrawOnce(true);
    GiveVisual(window, &log);
    g_playerLog = &log;
    cMotionController::SetPlayerCreator(&MakePlayer);
    // The player is made during this call, so the creator can be removed right after it and no
    // later test inherits it.
    window->GetMotionController().SetMotion("sway");
    cMotionController::SetPlayerCreator(nullptr);
    // An object's own update comes first, then its visual, its motion and finally its children.
    EXPECT_EQ(Update(), (EventLog{"window.update", "window.visual update", "window.motion update",
                                  "ok.update", "button.update"}));
    EXPECT_FALSE(button->IsSkipDrawOnce());
    EXPECT_TRUE(cancel->IsSkipDrawOnce());  // hidden: not updated
}

TEST_F(SceneWalks, UpdateHandlerThatAddsASiblingEndsTheLoop) {
    ok->onUpdate = [&] {
        ok->onUpdate = nullptr;
        new RecordingObject("late", window, &log);
    };
    // Adding late changes window's list, so cancel misses this frame; the next one visits both.
    EXPECT_EQ(Update(), (EventLog{"window.update", "ok.update", "button.update"}));
    EXPECT_EQ(Update(), (EventLog{"window.update", "ok.update", "cancel.update", "late.update",
                                  "button.update"}));
}

}  // namespace
