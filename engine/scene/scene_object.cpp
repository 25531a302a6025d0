/*
 * Builds, updates, draws, hit-tests and tears down a node of the scene tree, handing most of this
 * work on to its children. Update, UpdateWorldTree and CollectDrawables first offer the job to the
 * frame order's code and recurse themselves only when it declines. Changes of visibility, visual
 * or layer are reported with NoteObject, so that the frame order can follow them. Input comes down
 * the same tree, with a blocked flag that decides who may process it.
 */
#include "scene/scene_object.h"

#include <cfloat>

#include "core/strings.h"
#include "scene/animation_controller.h"
#include "scene/frame_update.h"
#include "scene/motion_controller.h"
#include "scene/object_visual.h"
#include "scene/scene_manager.h"
#include "scene/scene_node_desc.h"

cSceneObject::cSceneObject(const std::string& name, cSceneObject* parent)
    : m_children(this),
      m_properties(this),
      m_motionController(this),
      m_animationController(this),
      m_name(name) {
    SetParent(parent, false);
    // Gives the object a world under its parent at once, before any walk passes it.
    UpdateWorldTree();
}

// The on_delete handler runs first, while parent, children and visual are still in place, though
// the parts of a derived class are already destroyed. ForgetObject comes before the detaching and
// may itself delete trees that were queued to go below this object.
cSceneObject::~cSceneObject() {
    // A copy keeps the delegate alive when its handler replaces the event.
    if (EventDelegate onDelete = m_onDelete) onDelete->Invoke(this);
    if (cSceneManager* manager = cSceneManager::InstancePointer()) manager->ForgetObject(this);
    SetParent(nullptr, false);
    // Children go before the visual: a child's visual may use its parent's model.
    m_children.DeleteChildren();
    m_visual.reset();
}

void cSceneObject::SetModel(const std::string& name) {
    if (m_visual) m_visual->SetModel(name);
}

void cSceneObject::Draw() {
    if (m_visual) m_visual->Draw();
}

void cSceneObject::CollectDrawables(cDrawList& list, const cCamera*& camera) {
    if (cFrameOrder::Collect(*this, list, camera)) return;
    // Leaves out the whole subtree: world alpha is a minimum down the tree, so a child with local
    // alpha 1 below a parent at 0 also ends at 0. Written as a negated test, it drops a NaN alpha
    // as well.
    if (!(m_transform.GetWorldAlpha() > 0.0001f)) return;
    if (m_visual || m_drawWithoutVisual) list.Add(this, camera);
    for (cSceneObject* child : m_children.GetList()) {
        if (child->IsVisible() && !child->IsSkipDrawOnce()) child->CollectDrawables(list, camera);
    }
}

void cSceneObject::Update(float dt) {
    // In the scene manager's walk, the frame order's records stand in for the objects' memory.
    if (cObjectTransform::InWalk() && cFrameUpdate::Update(*this, dt)) return;
    cFrameOrder::PrefetchAhead(m_children.GetWalkIndex(), cObjectChildren::kUpdateLines, true);
    // A hidden child is not updated by its parent, so its flag lasts until the first update after
    // it is shown.
    SetSkipDrawOnce(false);
    if (m_visual) m_visual->Update(dt);
    if (cMotionPlayer* player = m_motionController.GetPlayer()) player->Update(dt);
    if (!cObjectTransform::InWalk()) {
        m_children.ForEachWhileUnchanged([dt](cSceneObject* child) {
            if (child->IsVisible()) child->Update(dt);
        });
        return;
    }
    // In the scene manager's walk each world is computed as the walk passes: this one once its
    // own motion has moved it, hidden subtrees whole, and the subtree of a child whose update
    // did not reach this base (which computes its own) after that update.
    m_transform.UpdateWorld();
    // The version is read after the visual and the motion have run, so a change they made to the
    // child list does not stop the loop; one made during a child's update does.
    WalkChildren(dt, 0, m_children.GetVersion());
}

void cSceneObject::WalkChildren(float dt, size_t first, uint32_t version) {
    const bool passedAll = m_children.ForEachFrom(
        first, version,
        [dt](cSceneObject* child) {
            if (child->IsVisible()) child->Update(dt);
        },
        [](cSceneObject* child) {
            if (!child->GetTransform().IsWalked()) child->UpdateWorldTree();
        });
    // The children after the stop have no world from this walk; marking it stale makes the manager
    // compute the whole tree again.
    if (!passedAll) cObjectTransform::MarkWalkStale();
}

// Draws in tree order straight away, without the draw list's sorting and without the alpha test of
// CollectDrawables.
void cSceneObject::DrawImmediate() {
    if (m_visual) m_visual->Draw();
    for (cSceneObject* child : m_children.GetList()) {
        if (child->IsVisible() && !child->IsSkipDrawOnce()) child->DrawImmediate();
    }
}

void cSceneObject::ReorderInParent(bool toFront) {
    if (cSceneObject* parent = GetParent()) parent->GetChildren().MoveChild(this, toFront);
}

// An object counts as below itself; a null ancestor gives false.
bool cSceneObject::IsBelow(const cSceneObject* ancestor) const {
    for (const cSceneObject* node = this; node; node = node->GetParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

void cSceneObject::UpdateWorldTree() {
    if (cFrameUpdate::UpdateWorldTree(*this)) return;
    cFrameOrder::PrefetchAhead(m_children.GetWalkIndex(), cObjectChildren::kUpdateLines, false);
    m_transform.UpdateWorld();
    // Hidden children are included, and each child comes after its parent, whose world it
    // multiplies with.
    for (cSceneObject* child : m_children.GetList()) child->UpdateWorldTree();
}

bool cSceneObject::GetLocalPickRay(Ray& out) {
    if (!m_transform.IsWorldInvertible()) {
        // For a caller that ignores the result: a ray without length, as far out as a float
        // reaches.
        out = {{FLT_MAX, FLT_MAX, FLT_MAX}, {0.0f, 0.0f, 0.0f}};
        return false;
    }
    const cSceneManager* manager = cSceneManager::InstancePointer();
    const Ray ray = manager ? manager->GetPickRay() : Ray{};
    const Matrix& inverse = m_transform.GetInverseWorld();
    Vec3 origin;
    Vec3 end;
    TransformPoint(origin, ray.origin, inverse);
    // Both ends are transformed so that the translation cancels out in the difference. With a
    // world of scale 2 moved by x = 10, an origin x of 14 and a direction x of 6 give ends 2 and
    // 5, so a local direction of 3.
    TransformPoint(end, ray.origin + ray.direction, inverse);
    out = {origin, end - origin};
    return true;
}

bool cSceneObject::HitTestVisual(const Ray& localRay) const {
    return m_visual && m_visual->HitTest(localRay);
}

// Tests the box alone, even for a visual whose own HitTest is finer.
bool cSceneObject::HitTestVisualBox() {
    Ray ray;
    return m_visual && GetLocalPickRay(ray) && m_visual->GetLocalBox().IntersectsRay(ray);
}

// This object's own visible and enabled flags are not looked at, only those of the objects below
// it.
bool cSceneObject::HitTest() {
    Ray ray;
    if (m_visual && GetLocalPickRay(ray) && m_visual->HitTest(ray)) return true;
    for (cSceneObject* child : m_children.GetList()) {
        if (child->IsVisible() && child->IsEnabled() && child->HitTest()) return true;
    }
    return false;
}

const BoundingBox& cSceneObject::GetLocalBounds() const {
    static const BoundingBox kEmpty;
    return m_visual ? m_visual->GetLocalBox() : kEmpty;
}

// Name, type, enabled and visible of the node itself are not read here: the loop below applies
// them for children, and the caller must do so for the top node.
void cSceneObject::ApplyDescription(const SceneNodeDesc& node) {
    if (!node.model.empty()) SetModel(node.model);
    if (m_visual) {
        for (const AnimationDesc& animation : node.animations) {
            m_visual->SetAnimSpeed(animation.name, animation.speed);
        }
    }
    m_transform.SetLocal(node.local);
    // Needed before the children are made, since their constructors compute their worlds from this
    // one.
    m_transform.UpdateWorld();
    if (!node.motion.empty()) {
        m_motionController.SetMotion(node.motion);
        if (m_motionController.GetPlayer()) m_motionController.AddClips(node.clips);
    }
    for (const PropertyDesc& property : node.properties) {
        SetProperty(property.name, property.value);
    }
    cSceneManager* manager = cSceneManager::Instance();
    for (const SceneNodeDesc& childNode : node.children) {
        cSceneObject* child = manager->CreateObject(childNode.type, childNode.name, this);
        child->SetEnabled(childNode.enabled);
        // Must come before SetVisible, as it compares the old state with the new: a child whose
        // constructor hid it and whose description shows it gets the flag, one that was visible
        // already does not.
        child->SetSkipDrawOnce(!child->IsVisible() && childNode.visible);
        child->SetVisible(childNode.visible);
        child->ApplyDescription(childNode);
    }
    // Runs once the whole subtree stands, so the children's calls come before their parent's.
    OnBuilt();
}

const std::string& cSceneObject::GetProperty(const std::string& name) {
    // Even a read creates the property map if the object had none.
    return m_properties.GetMap()[name].GetValue();
}

void cSceneObject::SetProperty(const std::string& name, const std::string& text) {
    m_properties.GetMap()[name].SetValue(text);
}

void cSceneObject::SetPropertyW(const std::string& name, const WString& text) {
    SetProperty(name, WideToUtf8(text));
}

// The hook runs even when the value stays the same, unlike in SetVisible.
void cSceneObject::SetEnabled(bool enabled) {
    m_properties.StoreEnabled(enabled);
    OnEnabledChanged();
}

void cSceneObject::SetVisible(bool visible) {
    if (visible == m_properties.IsVisible()) return;
    m_properties.SetVisible(visible);
    cFrameOrder::NoteObject(*this);
    OnVisibleChanged();
}

cSceneObject::EventDelegate* cSceneObject::GetEventEntry(const std::string& name) {
    return name == "on_delete" ? &m_onDelete : &m_events[name];
}

void cSceneObject::SetEvent(const std::string& name, EventDelegate delegate) {
    *GetEventEntry(name) = delegate;
}

void cSceneObject::RaiseEvent(const std::string& name) {
    EventDelegate* entry = &m_onDelete;
    if (name != "on_delete") {
        // Looked up with find, not GetEventEntry, so that raising an unknown event adds no entry.
        const auto found = m_events.find(name);
        if (found == m_events.end()) return;
        entry = &found->second;
    }
    if (!*entry) return;
    // A copy keeps the delegate alive when its handler replaces the event.
    EventDelegate delegate = *entry;
    delegate->Invoke(this);
}

void cSceneObject::SetVisual(std::unique_ptr<cObjectVisual> visual) {
    // The previous visual is destroyed here; null leaves the object without one.
    m_visual = std::move(visual);
    cFrameOrder::NoteObject(*this);
}

void cSceneObject::SetDrawWithoutVisual(bool draw) {
    m_drawWithoutVisual = draw;
    cFrameOrder::NoteObject(*this);
}

bool cSceneObject::IsAnimating() {
    return m_animationController.IsAnyAnimationPlaying() || m_motionController.IsAnyMotionPlaying();
}

void cSceneObject::SetLayer(int layer) {
    m_layer = layer;
    cFrameOrder::NoteObject(*this);
    // Overwrites whatever layers the descendants had.
    for (cSceneObject* child : m_children.GetList()) child->SetLayer(layer);
}

void cSceneObject::DispatchInput(bool blocked) {
    PreInput();
    // Stays true for a blocked object that is not the modal one, so its children are blocked too.
    // When the modal object's ProcessInput returns false, its children get unblocked input
    // although everything around them stays blocked.
    bool consumed = true;
    if (!blocked) {
        consumed = ProcessInput();
    } else if (const cSceneManager* manager = cSceneManager::InstancePointer();
               manager && manager->GetModalObject() == this) {
        consumed = ProcessInput();
    }
    // Each child gets the same value: input consumed by one child does not block its siblings,
    // only what lies below it.
    m_children.ForEachWhileUnchanged([consumed](cSceneObject* child) {
        if (child->IsVisible() && child->IsEnabled()) child->DispatchInput(consumed);
    });
}

void cSceneObject::SetModal(bool on) {
    cSceneManager::Instance()->SetModal(this, on);
}
