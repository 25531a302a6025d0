// The placement and colour of one scene object: a local matrix and colour relative to the
// parent, and the world values derived from them once per frame (and when the object is built,
// described or re-parented keeping its place). World colour is the per-component minimum of
// the parent's world colour and the local colour, so no descendant is more opaque than any
// ancestor. Main thread once attached.
#pragma once

#include "graphics/math/color.h"
#include "graphics/math/matrix.h"

class cObjectTransform {
public:
    virtual ~cObjectTransform() = default;

    // The parent object's transform, null without parent; kept by the child list.
    cObjectTransform* GetParent() const { return m_parent; }
    void SetParent(cObjectTransform* parent) { m_parent = parent; }

    const Matrix& GetLocal() const { return m_local; }
    // The world matrix follows at the next UpdateWorld.
    void SetLocal(const Matrix& local) { m_local = local; }
    const Matrix& GetWorld() const { return m_world; }
    // Places the object in world space now, by choosing the local matrix that gives m under
    // the parent's current world. The world colour and the children follow at the next update.
    void SetWorldMatrix(const Matrix& m);
    void UpdateWorld();

    const Color& GetColor() const { return m_localColor; }
    void SetColor(const Color& color) { m_localColor = color; }
    const Color& GetWorldColor() const { return m_worldColor; }

    // The inverse of the world matrix, computed on demand and cached until the world changes.
    // The identity stands in when the world matrix cannot be inverted (a scale of 0).
    const Matrix& GetInverseWorld();
    bool IsWorldInvertible();

private:
    void EnsureInverse();

    // The per-frame values first; the inverse is needed only for picking.
    Matrix m_world = kIdentityMatrix;
    Matrix m_local = kIdentityMatrix;
    Color m_localColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_worldColor{1.0f, 1.0f, 1.0f, 1.0f};
    cObjectTransform* m_parent = nullptr;
    bool m_inverseValid = false;
    bool m_invertible = true;
    Matrix m_inverseWorld = kIdentityMatrix;
};
