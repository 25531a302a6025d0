// Owner of the one scene tree and driver of its per-frame walks: input dispatch, the update
// pass and drawing. It also keeps the scene type table, the modal list, the pick ray, the
// queue through which builder threads hand over finished trees, and the deferred deletions.
// Threads: the walks run on the main thread and hold the recursive lock for their whole
// length; builder threads take it around QueueAttach and DeleteLater, so the tree only
// changes inside Update. Lock order: this lock may be held while the resource manager's is
// taken, never the other way round.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "core/critical_section.h"
#include "core/factory.h"
#include "core/singleton.h"
#include "graphics/math/ray.h"
#include "scene/draw_list.h"
#include "scene/frame_order.h"
#include "scene/modal_list.h"
#include "scene/scene_object.h"

class cCameraTarget;

struct AttachRequest {
    cSceneObject* object = nullptr;  // null once the request has been dropped
    cSceneObject* newParent = nullptr;
    cSceneObject::EventDelegate onAttached;  // may be empty
};

class cSceneManager : public Singletone<cSceneManager> {
public:
    cSceneManager();
    // Deletes the whole tree and the trees still waiting in the attach queue.
    ~cSceneManager() override;

    cSceneObject* GetRoot() { return &m_root; }

    void Lock() { m_lock.lock(); }
    void Unlock() { m_lock.unlock(); }

    // The next Update moves object below newParent (null detaches it), keeping its local
    // matrix, and then calls onAttached with the object. Any thread.
    void QueueAttach(cSceneObject* object, cSceneObject* newParent,
                     cSceneObject::EventDelegate onAttached);
    // The next Update deletes object with its subtree before anything else. Any thread.
    void DeleteLater(cSceneObject* object);

    // Registers object as the newest modal object (again: moves it to the back), or removes it.
    // While a front hold is registered, a new object goes behind it unless it lies inside it.
    void SetModal(cSceneObject* object, bool on);
    // The same for a box the game asks: in front of every other modal object until removed.
    void SetFrontModal(cSceneObject* object, bool on);
    // The same for an object that holds the slot only for the cursor over it (a slider's
    // knob): the slot goes once no input can reach the object (it, or an object above it, is
    // hidden or disabled, or it left the tree), and when the object gives the slot up during
    // the input walk, the walk runs again, so that the frame's input reaches what is then in
    // front (a press the cursor made elsewhere).
    void SetHoverModal(cSceneObject* object, bool on);
    // The newest modal object, the only one that receives input; null without one.
    cSceneObject* GetModalObject() const;
    // Takes the object and every object below it off the modal list.
    void DropModalAtOrBelow(const cSceneObject* ancestor);

    // The mouse position's ray in world space, written by camera objects during input.
    const Ray& GetPickRay() const { return m_pickRay; }
    void SetPickRay(const Ray& ray) { m_pickRay = ray; }

    // The frame's walks, in this order.
    void ProcessInput();
    // Deletions, then attachments, then the update of the visible tree, then the world
    // transforms of the whole tree.
    void Update(float dt);
    // Collects, sorts and draws the tree.
    void Draw();
    // Where cameras are applied; the start-up connects the graphics device (StartScene).
    // Without one, objects are drawn and cameras are not applied.
    void SetCameraTarget(cCameraTarget* target) { m_cameraTarget = target; }

    // Scene types by registration order; compiled scene files store the index. Empty until
    // start-up registers the engine's types (RegisterEngineSceneTypes) and then the game's.
    cFactory& GetTypeTable() { return m_typeTable; }
    // A new object of the type at typeIndex below parent. An index without a creator (a
    // damaged scene file) is logged and gives a plain object, so the tree keeps its shape.
    cSceneObject* CreateObject(int typeIndex, const std::string& name, cSceneObject* parent);

    // Called by every object's destructor: takes the object out of the modal list, the
    // deletion list and the attach queue. Trees queued below it are deleted, as nothing
    // could attach them any more.
    void ForgetObject(cSceneObject* object);

private:
    void PerformDeletions();
    void PerformAttachments();
    void SetModal(cSceneObject* object, bool on, ModalHold hold);
    bool IsReachable(const cSceneObject& object) const;

    mutable CriticalSection m_lock;
    cFactory m_typeTable;
    std::vector<AttachRequest> m_attachQueue;
    cModalList m_modalList;
    std::list<cSceneObject*> m_deleteList;
    Ray m_pickRay;
    cDrawList m_drawList;
    cFrameOrder m_frameOrder;
    cCameraTarget* m_cameraTarget = nullptr;
    // Last, so it is destroyed first, while the lists its objects leave still exist.
    cSceneObject m_root;
};
