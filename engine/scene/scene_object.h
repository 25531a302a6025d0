// A node of the one scene tree: a name, ordered children, named properties and events, flags,
// an optional visual that draws and hit-tests it, and controllers of its subtree's model
// animations and motions. The scene manager drives the per-frame walks from the root.
// Ownership: an object owns its children, its visual and its controllers; deleting it deletes
// its whole subtree. Once attached it belongs to the main thread; builder threads may build and
// configure detached trees.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/delegate.h"
#include "core/types.h"
#include "graphics/math/bounding_box.h"
#include "graphics/math/ray.h"
#include "scene/animation_controller.h"
#include "scene/draw_list.h"
#include "scene/motion_controller.h"
#include "scene/object_children.h"
#include "scene/object_properties.h"
#include "scene/object_transform.h"

class cCamera;
class cObjectVisual;
struct SceneNodeDesc;

class cSceneObject {
public:
    using EventDelegate = SharedPtr<cDelegate<cSceneObject*>>;
    using EventMap = std::map<std::string, EventDelegate>;

    // Attaches itself below parent (which may be null) with an identity local matrix and white
    // colour, and computes its world values.
    cSceneObject(const std::string& name, cSceneObject* parent);
    // Raises "on_delete" first, while the object is still whole; then leaves the scene
    // manager's lists, its parent, and deletes its children before its visual.
    virtual ~cSceneObject();

    cSceneObject(const cSceneObject&) = delete;
    cSceneObject& operator=(const cSceneObject&) = delete;

    // Called last when a description has been applied.
    virtual void OnBuilt() {}
    // Called on every object the input walk reaches, also when its input is blocked.
    virtual void PreInput() {}
    // True consumes the input: the children then receive it blocked.
    virtual bool ProcessInput() { return false; }
    virtual void OnEnabledChanged() {}
    // After SetVisible changed the flag.
    virtual void OnVisibleChanged() {}
    virtual void SetModel(const std::string& name);
    virtual const char* GetTypeName() const { return "object"; }
    virtual void Draw();
    // Adds the object (when it has a visual or draws without one) and its drawable children
    // with the walk's current camera; a world alpha at or below 0.0001 skips the subtree.
    // Camera objects replace the current camera for everything collected after them.
    virtual void CollectDrawables(cDrawList& list, const cCamera*& camera);
    // Clears skip-draw-once, advances the visual and the motion, then the visible children.
    virtual void Update(float dt);
    // The update walk's visit of the children from the one at first, while the child list
    // keeps version: the visible ones are updated, and every world the visit did not compute
    // is computed after it.
    void WalkChildren(float dt, size_t first, uint32_t version);
    // Draws the visual and then the drawable children, outside the sorted draw list.
    virtual void DrawImmediate();

    const std::string& GetName() const { return m_name; }

    // Tree.
    cObjectChildren& GetChildren() { return m_children; }
    const cObjectChildren& GetChildren() const { return m_children; }
    cSceneObject* GetParent() const { return m_children.GetParent(); }
    bool SetParent(cSceneObject* newParent, bool keepWorld) {
        return m_children.SetParent(newParent, keepWorld);
    }
    // Moving to the back makes the object receive input and updates after its siblings.
    void ReorderInParent(bool toFront);
    // True when ancestor is this object or lies above it.
    bool IsBelow(const cSceneObject* ancestor) const;

    cSceneObject* FindChild(const std::string& name) const { return m_children.FindChild(name); }
    cSceneObject* FindChildByPath(const std::string& path) const {
        return m_children.FindChildByPath(path);
    }
    cSceneObject* FindChildByProperty(const std::string& property, const std::string& value) const {
        return m_children.FindChildByProperty(property, value);
    }
    void FindNumberedChildren(std::vector<cSceneObject*>& out, const std::string& prefix,
                              int first) const {
        m_children.FindNumberedChildren(out, prefix, first);
    }
    void FindChildrenByProperty(std::vector<cSceneObject*>& out, const std::string& property,
                                const std::string& value) const {
        m_children.FindChildrenByProperty(out, property, value);
    }

    // Placement and colour.
    cObjectTransform& GetTransform() { return m_transform; }
    const cObjectTransform& GetTransform() const { return m_transform; }
    void SetColor(const Color& color) { m_transform.SetColor(color); }
    // Recomputes the world values of this object and of every descendant, visible or not.
    void UpdateWorldTree();

    // Picking against the scene manager's pick ray.
    // The pick ray in this object's local space. False (and a ray that meets nothing) when
    // the world matrix cannot be inverted, as with a scale of 0.
    bool GetLocalPickRay(Ray& out);
    bool HitTestVisual(const Ray& localRay) const;
    // The pick ray meets the visual's local box (false without a visual): the whole box, where
    // HitTestVisual asks the visual itself.
    bool HitTestVisualBox();
    // The visual, or else a visible and enabled descendant, meets the pick ray.
    bool HitTest();
    // The visual's local box, or the empty box without a visual.
    const BoundingBox& GetLocalBounds() const;

    // Builds the object and its subtree from a description node: model, animation speeds,
    // local matrix, motion and clips, properties, children, then OnBuilt.
    void ApplyDescription(const SceneNodeDesc& node);

    // Properties and flags.
    cObjectProperties& GetProperties() { return m_properties; }
    const std::string& GetProperty(const std::string& name);
    void SetProperty(const std::string& name, const std::string& text);
    void SetPropertyW(const std::string& name, const WString& text);
    bool IsEnabled() const { return m_properties.IsEnabled(); }
    // Stores the flag and tells the object, also when the value did not change.
    void SetEnabled(bool enabled);
    bool IsVisible() const { return m_properties.IsVisible(); }
    // Stores the flag, and tells the object when it changed.
    void SetVisible(bool visible);
    bool IsSkipDrawOnce() const { return m_properties.IsSkipDrawOnce(); }
    void SetSkipDrawOnce(bool skip) {
        if (skip == m_properties.IsSkipDrawOnce()) return;
        m_properties.SetSkipDrawOnce(skip);
        cFrameOrder::NoteObject(*this);
    }

    // Events: one delegate per name, called with the raising object.
    void SetEvent(const std::string& name, EventDelegate delegate);
    void RaiseEvent(const std::string& name);
    // The map entry of name, created empty when missing; it stays valid for the object's life,
    // so widgets keep it and find delegates set later.
    EventDelegate* GetEventEntry(const std::string& name);

    // Visual and controllers.
    cObjectVisual* GetVisual() const { return m_visual.get(); }
    // Takes ownership; replaces (and deletes) the previous visual.
    void SetVisual(std::unique_ptr<cObjectVisual> visual);
    cAnimationController& GetAnimationController() { return m_animationController; }
    cMotionController& GetMotionController() { return m_motionController; }
    const cMotionController& GetMotionController() const { return m_motionController; }
    // Any model animation or motion playing in the visible part of the subtree.
    bool IsAnimating();

    // Drawing.
    int GetLayer() const { return m_layer; }
    // The layer of this object and of every descendant.
    void SetLayer(int layer);
    bool GetDrawWithoutVisual() const { return m_drawWithoutVisual; }
    void SetDrawWithoutVisual(bool draw);

    // Input walk; the scene manager starts it at the root.
    void DispatchInput(bool blocked);
    void SetModal(bool on);

private:
    // The scene manager's walks read the records of its frame order (cFrameOrder) instead of
    // the objects wherever they can: a still object of exactly this class is not read at all.
    // What the update walk reads of the others comes first, in the first 128 bytes, which
    // cObjectChildren::Prefetch asks for: the visual, the children, the flags, the motion, and
    // what tells the transform whether its world must be computed again; the draw reads the
    // visual and, for objects of other classes, the first line. The world values follow, read
    // only when a world is computed again; what no frame reads (the inverse world matrix at the
    // transform's end, the name, the events) comes after.
    std::unique_ptr<cObjectVisual> m_visual;
    cObjectChildren m_children;
    cObjectProperties m_properties;
    cMotionController m_motionController;
    cObjectTransform m_transform;
    int m_layer = 0;
    bool m_drawWithoutVisual = false;
    cAnimationController m_animationController;
    std::string m_name;
    EventMap m_events;
    // Every object's own event, kept out of the map: it would cost every object an entry.
    EventDelegate m_onDelete;
};
