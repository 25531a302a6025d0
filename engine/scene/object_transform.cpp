#include "scene/object_transform.h"

#include <algorithm>

void cObjectTransform::SetWorldMatrix(const Matrix& m) {
    m_world = m;
    m_local = m_parent ? m * m_parent->GetInverseWorld() : m;
    m_inverseValid = false;
}

void cObjectTransform::UpdateWorld() {
    if (m_parent) {
        m_world = m_local * m_parent->m_world;
        const Color& parent = m_parent->m_worldColor;
        m_worldColor = {std::min(parent.a, m_localColor.a), std::min(parent.r, m_localColor.r),
                        std::min(parent.g, m_localColor.g), std::min(parent.b, m_localColor.b)};
    } else {
        m_world = m_local;
        m_worldColor = m_localColor;
    }
    m_inverseValid = false;
}

const Matrix& cObjectTransform::GetInverseWorld() {
    EnsureInverse();
    return m_inverseWorld;
}

bool cObjectTransform::IsWorldInvertible() {
    EnsureInverse();
    return m_invertible;
}

void cObjectTransform::EnsureInverse() {
    if (m_inverseValid) return;
    m_inverseWorld = m_world;
    m_invertible = InvertMatrix(m_inverseWorld);
    if (!m_invertible) m_inverseWorld = kIdentityMatrix;
    m_inverseValid = true;
}
