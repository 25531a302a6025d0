// The placement and colour of one scene object: a local matrix and colour relative to the
// parent, and the world values derived from them once per frame (and when the object is built,
// described or re-parented keeping its place). World colour is the per-component minimum of
// the parent's world colour and the local colour, so no descendant is more opaque than any
// ancestor. Main thread once attached.
//
// The scene manager's update walk computes each world as it passes the object (a Walk), instead
// of walking the whole tree again afterwards. A world so computed is the one the walk after it
// would give unless the walk later changes what it came from: setting the local matrix, colour,
// world matrix or parent of a transform the walk has passed marks the walk stale, and the
// manager then recomputes every world as before.
//
// A world is computed again only when what it comes from changed since: the local matrix or
// colour, the parent, or the parent's world (each world counts its changes, and remembers the
// parent's count it was computed from). In a still scene the walk then reads a few bytes of
// each object instead of its matrices (of the scene manager's frame order, which mirrors them,
// for most objects), and every world keeps the value a full computation would give it.
#pragma once

#include <cstdint>

#include "graphics/math/color.h"
#include "graphics/math/matrix.h"

class cObjectTransform {
public:
    // The update walk of this thread while it lives; walks do not nest.
    class Walk {
    public:
        Walk();
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        // A world the walk computed may no longer be what its inputs give now.
        bool IsStale() const;
    };
    // Whether an update walk runs on this thread.
    static bool InWalk();
    // Some object of the tree was not passed (a children loop stopped when its list changed).
    static void MarkWalkStale();

    // The parent object's transform, null without parent; kept by the child list.
    cObjectTransform* GetParent() const { return m_parent; }
    void SetParent(cObjectTransform* parent);

    const Matrix& GetLocal() const { return m_local; }
    // The world matrix follows at the next UpdateWorld.
    void SetLocal(const Matrix& local);
    const Matrix& GetWorld() const { return m_world; }
    // Places the object in world space now, by choosing the local matrix that gives m under
    // the parent's current world. The world colour and the children follow at the next update.
    void SetWorldMatrix(const Matrix& m);
    void UpdateWorld();
    // Whether the running walk has computed this world.
    bool IsWalked() const;
    // For walks that read the frame order's records instead of the transforms: whether the
    // running walk made a mark, and the walk passing a world found current (as UpdateWorld
    // does with one), with the parent's mark when there is a parent.
    static bool IsPassed(uint32_t mark);
    static void PassCurrent(uint32_t& mark, const uint32_t* parentMark);

    const Color& GetColor() const { return m_localColor; }
    void SetColor(const Color& color);
    const Color& GetWorldColor() const { return m_worldColor; }
    // The world colour's alpha and the world matrix's z translation (_43): what the draw
    // collection reads of every object, kept where it reads the rest.
    float GetWorldAlpha() const { return m_worldAlpha; }
    float GetWorldDepth() const { return m_worldDepth; }

    // The inverse of the world matrix, computed on demand and cached until the world changes.
    // The identity stands in when the world matrix cannot be inverted (a scale of 0).
    const Matrix& GetInverseWorld();
    bool IsWorldInvertible();

    // The owner's place in the scene manager's frame order, whose record of the world follows
    // each change, and which keeps this world's walk mark while it lists the owner.
    void SetWalkIndex(uint32_t index) { m_walkIndex = index; }
    // What tells whether the world is current: the count of its changes, the parent's count
    // it was computed from, and whether its own inputs changed since.
    uint32_t GetRevision() const { return m_revision; }
    uint32_t GetParentRevision() const { return m_parentRevision; }
    bool IsDirty() const { return m_dirty; }

private:
    void EnsureInverse();
    void ComputeWorld();
    // Before an input of the world changes.
    void Changing();
    // Whether the world is still what the local values and the parent's world give.
    bool IsCurrent() const;
    // Where the walk marks this world: in the frame order while it lists the owner.
    uint32_t& Mark();
    uint32_t Mark() const { return const_cast<cObjectTransform*>(this)->Mark(); }

    // What the update walk reads of a still scene comes first, so that it ends within the
    // object's first 128 bytes (see cSceneObject); what a world computed again reads next, the
    // inverse (needed only for picking) last.
    uint32_t m_walk = 0;      // the walk that computed the world, 0 for none, when unlisted
    uint32_t m_revision = 0;  // counts the changes of the world matrix and colour
    cObjectTransform* m_parent = nullptr;
    uint32_t m_parentRevision = 0;  // the parent's revision the world was computed from
    bool m_dirty = true;            // the local values or the parent changed since
    bool m_inverseValid = false;
    bool m_invertible = true;
    float m_worldDepth = 0.0f;
    float m_worldAlpha = 1.0f;
    uint32_t m_walkIndex = UINT32_MAX;
    Color m_worldColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_localColor{1.0f, 1.0f, 1.0f, 1.0f};
    Matrix m_world = kIdentityMatrix;
    Matrix m_local = kIdentityMatrix;
    Matrix m_inverseWorld = kIdentityMatrix;
};
