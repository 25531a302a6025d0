// What draws, animates and hit-tests a scene object. The object and its animation controller
// treat every kind of visual alike through this interface; the kinds (model, text, vertex
// buffer, render target, particles) derive from it. Owned by its object; main thread.
#pragma once

#include <cstddef>
#include <new>
#include <string>

#include "graphics/math/bounding_box.h"
#include "graphics/math/ray.h"
#include "scene/visual_heap.h"

class cModelController;
class cParticleSystem;
class cSceneObject;

class cObjectVisual {
public:
    explicit cObjectVisual(cSceneObject* owner) : m_owner(owner) {}
    virtual ~cObjectVisual() = default;

    // Every kind of visual lives in the visuals' own heap (see cVisualHeap); the destructor is
    // virtual, so a delete passes the size of the kind deleted.
    static void* operator new(size_t size) {
        return cVisualHeap::kInUse ? cVisualHeap::Shared().Allocate(size) : ::operator new(size);
    }
    static void operator delete(void* memory, size_t size) noexcept {
        if (cVisualHeap::kInUse) {
            cVisualHeap::Shared().Free(memory, size);
        } else {
            ::operator delete(memory);
        }
    }
    // Slots are aligned to 16 bytes only: a kind that needs more does not compile.
    static void* operator new(size_t, std::align_val_t) = delete;

    cSceneObject* GetOwner() const { return m_owner; }

    // Current animation.
    virtual float AnimLength() const = 0;
    virtual float AnimTime() const = 0;
    virtual void Play(const std::string& name) = 0;
    virtual void SetLoop(const std::string& name, bool loop) = 0;
    // Jumps to a time in seconds in the current animation.
    virtual void SetTime(float /*seconds*/) {}
    virtual void Seek(float fraction) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPlaying(const std::string& name) const = 0;
    // Whether name is the current animation, playing or not.
    virtual bool IsCurrent(const std::string& name) const = 0;
    virtual bool IsLooping() const = 0;
    // Empty without a current animation.
    virtual const std::string& CurrentName() const {
        static const std::string kNone;
        return kNone;
    }

    // The ray is in the owner's local space and stands for the segment it spans; by default
    // it is tested against the local box.
    virtual bool HitTest(const Ray& localRay) const { return m_localBox.IntersectsRay(localRay); }
    // The model instance the visual draws, or null; a particle effect emits from its parent's.
    virtual const cModelController* GetModelController() const { return nullptr; }
    virtual cModelController* GetModelController() { return nullptr; }
    virtual cParticleSystem* GetParticleSystem() { return nullptr; }
    // Draws with the owner's world matrix and world colour.
    virtual void Draw() = 0;
    virtual void Update(float dt) = 0;
    virtual void SetModel(const std::string& name) = 0;
    virtual void SetAnimSpeed(const std::string& name, float speed) = 0;
    // Recomputes the local box from what the visual shows.
    virtual void UpdateBounds() {}
    // Shifts the texture coordinates, e.g. to pick a cell of an atlas.
    virtual void SetTextureOffset(float /*u*/, float /*v*/) {}

    // In the owner's local space; empty until the visual has something to show.
    const BoundingBox& GetLocalBox() const { return m_localBox; }

protected:
    BoundingBox m_localBox;

private:
    cSceneObject* m_owner;
};
