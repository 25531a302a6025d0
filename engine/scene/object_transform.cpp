/*
 * Computes world matrices and colours on demand and notices when a result of the running walk may
 * no longer hold. The setters here go through Changing, which sets the dirty flag; UpdateWorld
 * recomputes only a dirty world or one whose parent's revision has moved on, then marks it with
 * the walk's id. Parents must be updated before children, which read the parent's stored world as
 * it stands.
 */
#include "scene/object_transform.h"

#include <algorithm>

#include "scene/frame_order.h"

namespace {

// The update walk of this thread: only the main thread walks, and what builder threads do to
// the detached trees they build never concerns it.
struct WalkState {
    uint32_t id = 0;  // of the running walk, or of the last one
    bool running = false;
    bool stale = false;
};
thread_local WalkState t_walk;

}  // namespace

cObjectTransform::Walk::Walk() {
    ++t_walk.id;
    if (t_walk.id == 0) ++t_walk.id;  // 0 stands for none
    t_walk.running = true;
    t_walk.stale = false;
}

cObjectTransform::Walk::~Walk() {
    t_walk.running = false;
}

bool cObjectTransform::Walk::IsStale() const {
    return t_walk.stale;
}

bool cObjectTransform::InWalk() {
    return t_walk.running;
}

void cObjectTransform::MarkWalkStale() {
    if (t_walk.running) t_walk.stale = true;
}

// The id outlives its walk, so without the running test old marks would still count between walks.
bool cObjectTransform::IsPassed(uint32_t mark) {
    return t_walk.running && mark == t_walk.id;
}

void cObjectTransform::PassCurrent(uint32_t& mark, const uint32_t* parentMark) {
    if (!t_walk.running) return;
    if (parentMark && !IsPassed(*parentMark)) t_walk.stale = true;
    mark = t_walk.id;
}

uint32_t& cObjectTransform::Mark() {
    uint32_t* listed = cFrameOrder::WalkMark(m_walkIndex, *this);
    return listed ? *listed : m_walk;
}

bool cObjectTransform::IsWalked() const {
    return t_walk.running && Mark() == t_walk.id;
}

void cObjectTransform::Changing() {
    // A world the walk has yet to compute will take in the new value, so only a passed one makes
    // the walk stale.
    if (IsWalked()) t_walk.stale = true;
    m_dirty = true;
    cFrameOrder::NoteWorld(m_walkIndex, *this);
}

bool cObjectTransform::IsCurrent() const {
    // If the parent goes from revision 4 to 5 while 4 is remembered here, this world is recomputed
    // and its own revision rises, which carries the change on to its children.
    return !m_dirty && (!m_parent || m_parent->m_revision == m_parentRevision);
}

void cObjectTransform::SetParent(cObjectTransform* parent) {
    // The dirty flag is needed here: the new parent's revision may happen to equal the remembered
    // one.
    Changing();
    m_parent = parent;
}

void cObjectTransform::SetLocal(const Matrix& local) {
    Changing();
    m_local = local;
}

void cObjectTransform::SetColor(const Color& color) {
    Changing();
    m_localColor = color;
}

void cObjectTransform::SetWorldMatrix(const Matrix& m) {
    Changing();
    m_world = m;
    ++m_revision;
    m_worldDepth = m._43;
    m_local = m_parent ? m * m_parent->GetInverseWorld() : m;
    m_inverseValid = false;
    // Changing reported before the new matrix was stored, so the record is told again.
    cFrameOrder::NoteWorld(m_walkIndex, *this);
}

void cObjectTransform::UpdateWorld() {
    if (!IsCurrent()) ComputeWorld();
    if (!t_walk.running) return;
    // A parent the walk has not passed yet may still change: only the walk after it knows.
    if (m_parent && !m_parent->IsWalked()) t_walk.stale = true;
    Mark() = t_walk.id;
}

void cObjectTransform::ComputeWorld() {
    if (m_parent) {
        m_world = m_local * m_parent->m_world;
        const Color& parent = m_parent->m_worldColor;
        // A parent alpha of 0.5 and a local 0.8 give 0.5, not the product 0.4.
        m_worldColor = {std::min(parent.a, m_localColor.a), std::min(parent.r, m_localColor.r),
                        std::min(parent.g, m_localColor.g), std::min(parent.b, m_localColor.b)};
        m_parentRevision = m_parent->m_revision;
    } else {
        m_world = m_local;
        m_worldColor = m_localColor;
    }
    m_worldDepth = m_world._43;
    m_worldAlpha = m_worldColor.a;
    m_inverseValid = false;
    m_dirty = false;
    ++m_revision;
    cFrameOrder::NoteWorld(m_walkIndex, *this);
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
    // Set after a failed inversion too, so a singular matrix is not tried again until the world
    // changes.
    m_inverseValid = true;
}
