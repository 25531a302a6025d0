#include "scene/scene_manager.h"

#include "core/log.h"

namespace {
// Enough for every normal scene, so collecting never allocates.
constexpr size_t kReservedDrawEntries = 50000;
}  // namespace

cSceneManager::cSceneManager() : m_root("root", nullptr) {
    m_drawList.Reserve(kReservedDrawEntries);
}

cSceneManager::~cSceneManager() {
    CriticalSectionLock lock(&m_lock);
    m_modalList.Clear();
    // Objects waiting for deletion may be detached ones that nothing else would free.
    PerformDeletions();
    // Queued trees that are still detached belong to nobody else; one that has a parent goes
    // with that parent's tree.
    for (size_t i = 0; i < m_attachQueue.size(); ++i) {
        cSceneObject* object = m_attachQueue[i].object;
        m_attachQueue[i].object = nullptr;
        if (object && !object->GetParent()) delete object;
    }
    m_attachQueue.clear();
    m_root.GetChildren().DeleteChildren();
    // Destructors of the tree may queue objects they detached (a location's list page, say);
    // nothing else would free those.
    PerformDeletions();
}

void cSceneManager::QueueAttach(cSceneObject* object, cSceneObject* newParent,
                                cSceneObject::EventDelegate onAttached) {
    if (!object) return;
    CriticalSectionLock lock(&m_lock);
    m_attachQueue.push_back({object, newParent, onAttached});
}

void cSceneManager::DeleteLater(cSceneObject* object) {
    if (!object) return;
    if (object == &m_root) {
        LOG_ERROR("The scene root cannot be deleted");
        return;
    }
    CriticalSectionLock lock(&m_lock);
    m_deleteList.push_back(object);
}

void cSceneManager::SetModal(cSceneObject* object, bool on) {
    SetModal(object, on, ModalHold::kWindow);
}

void cSceneManager::SetFrontModal(cSceneObject* object, bool on) {
    SetModal(object, on, ModalHold::kFront);
}

void cSceneManager::SetHoverModal(cSceneObject* object, bool on) {
    SetModal(object, on, ModalHold::kHover);
}

void cSceneManager::SetModal(cSceneObject* object, bool on, ModalHold hold) {
    CriticalSectionLock lock(&m_lock);
    if (on) {
        m_modalList.Add(object, hold);
    } else {
        m_modalList.Remove(object);
    }
}

cSceneObject* cSceneManager::GetModalObject() const {
    CriticalSectionLock lock(&m_lock);
    return m_modalList.Front();
}

void cSceneManager::DropModalAtOrBelow(const cSceneObject* ancestor) {
    CriticalSectionLock lock(&m_lock);
    m_modalList.RemoveAtOrBelow(ancestor);
}

// As the input walk goes: from the root through visible and enabled objects only.
bool cSceneManager::IsReachable(const cSceneObject& object) const {
    const cSceneObject* node = &object;
    for (; node && node != &m_root; node = node->GetParent()) {
        if (!node->IsVisible() || !node->IsEnabled()) return false;
    }
    return node == &m_root;
}

void cSceneManager::ProcessInput() {
    CriticalSectionLock lock(&m_lock);
    // A hover hold that no input can reach would never be given up, and would take the input
    // of every other object for good.
    m_modalList.RemoveHoverHoldsIf(
        [this](const cSceneObject& object) { return !IsReachable(object); });
    const cSceneObject* front = m_modalList.Front();
    const bool hoverFront = m_modalList.IsHoverHold(front);
    m_root.DispatchInput(!m_modalList.IsEmpty());
    // The hover hold let go of the slot for input that was not its own.
    if (hoverFront && !m_modalList.Contains(front)) m_root.DispatchInput(!m_modalList.IsEmpty());
}

void cSceneManager::Update(float dt) {
    CriticalSectionLock lock(&m_lock);
    PerformDeletions();
    PerformAttachments();
    m_frameOrder.Refresh(m_root);
    const cFrameOrder::Scope scope(m_frameOrder);
    {
        // One walk updates the visible objects and computes every world as it goes; only when
        // it finds a world it computed overtaken by a later change are they all computed again.
        const cObjectTransform::Walk walk;
        m_root.Update(dt);
        if (!m_root.GetTransform().IsWalked()) m_root.UpdateWorldTree();
        if (!walk.IsStale()) return;
    }
    m_root.UpdateWorldTree();
}

void cSceneManager::Draw() {
    CriticalSectionLock lock(&m_lock);
    m_drawList.Clear();
    m_frameOrder.Refresh(m_root);
    const cFrameOrder::Scope scope(m_frameOrder);
    const cCamera* camera = nullptr;
    m_root.CollectDrawables(m_drawList, camera);
    m_drawList.Sort();
    m_drawList.Draw(m_cameraTarget);
}

void cSceneManager::PerformDeletions() {
    // One at a time from the front: each deletion takes the object's descendants and any
    // second entry of it off the list, and entries that destructors add are handled too.
    while (!m_deleteList.empty()) {
        cSceneObject* object = m_deleteList.front();
        m_deleteList.pop_front();
        delete object;
    }
}

void cSceneManager::PerformAttachments() {
    // Requests queued by the delegates below wait for the next update. A delegate that
    // deletes an object of a later request drops that request (ForgetObject), which is why
    // entries are read by index and copied.
    const size_t count = m_attachQueue.size();
    for (size_t i = 0; i < count; ++i) {
        const AttachRequest request = m_attachQueue[i];
        m_attachQueue[i].object = nullptr;
        if (!request.object) continue;
        if (!request.object->SetParent(request.newParent, false)) continue;
        if (request.onAttached) request.onAttached->Invoke(request.object);
    }
    m_attachQueue.erase(m_attachQueue.begin(), m_attachQueue.begin() + count);
}

cSceneObject* cSceneManager::CreateObject(int typeIndex, const std::string& name,
                                          cSceneObject* parent) {
    std::string key = name;
    if (void* made = m_typeTable.CreateAt(typeIndex, &key, parent)) {
        return static_cast<cSceneObject*>(made);
    }
    LOG_ERROR("Scene type %d does not exist; \"%s\" is built as a plain object", typeIndex,
              name.c_str());
    return new cSceneObject(name, parent);
}

void cSceneManager::ForgetObject(cSceneObject* object) {
    CriticalSectionLock lock(&m_lock);
    m_modalList.Remove(object);
    m_deleteList.remove(object);
    for (AttachRequest& request : m_attachQueue) {
        if (request.object == object) request.object = nullptr;
    }
    // A tree waiting to go below the object can never be attached. Each is taken off before it
    // is deleted, and the scan restarts, because that deletion may drop further requests.
    for (bool found = true; found;) {
        found = false;
        for (AttachRequest& request : m_attachQueue) {
            if (!request.object || request.newParent != object) continue;
            cSceneObject* orphan = request.object;
            request.object = nullptr;
            if (!orphan->GetParent()) {
                LOG_WARNING(
                    "Scene object \"%s\" was waiting to go below \"%s\", which is being "
                    "deleted; it is deleted too",
                    orphan->GetName().c_str(), object->GetName().c_str());
                delete orphan;
            }
            found = true;
            break;
        }
    }
}
