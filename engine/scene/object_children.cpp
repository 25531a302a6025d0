/*
 * Keeps three links in step when an object moves in the tree: the child's parent pointer, the
 * parent's child list and the transform's parent. SetParent is the entry point that updates all of
 * them, through RemoveChild on the old parent and AddChild on the new one. Changes to a list go
 * through Changed, which lets running walks notice them.
 */
#include "scene/object_children.h"

#include <algorithm>
#include <climits>

#include "core/log.h"
#include "scene/scene_object.h"

cObjectChildren::~cObjectChildren() {
    DeleteChildren();
}

bool cObjectChildren::SetParent(cSceneObject* newParent, bool keepWorld) {
    if (newParent == m_parent) return true;
    if (newParent && newParent->IsBelow(m_owner)) {
        LOG_ERROR("Scene object \"%s\" cannot go below \"%s\", which is itself or inside it",
                  m_owner->GetName().c_str(), newParent->GetName().c_str());
        return false;
    }
    // Taken before the links change, because the world matrix depends on the parent transform; it
    // is put back only once the new parent is linked.
    const Matrix world = m_owner->GetTransform().GetWorld();
    if (m_parent) m_parent->GetChildren().RemoveChild(m_owner);
    // Also when the old parent did not list the owner.
    m_owner->GetTransform().SetParent(nullptr);
    m_parent = newParent;
    if (m_parent) m_parent->GetChildren().AddChild(m_owner);
    if (keepWorld) m_owner->GetTransform().SetWorldMatrix(world);
    return true;
}

// Does not set the child's own parent pointer, which only SetParent does. The version goes up even
// when the child is already listed.
void cObjectChildren::AddChild(cSceneObject* child) {
    Changed();
    if (std::find(m_children.begin(), m_children.end(), child) == m_children.end()) {
        m_children.push_back(child);
    }
    child->GetTransform().SetParent(&m_owner->GetTransform());
}

bool cObjectChildren::RemoveChild(cSceneObject* child) {
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end()) return false;
    m_children.erase(found);
    child->GetTransform().SetParent(nullptr);
    Changed();
    return true;
}

// Rotating keeps the order of the others: in A B C D, moving C to the front gives C A B D, and
// moving B to the back gives A C D B.
void cObjectChildren::MoveChild(cSceneObject* child, bool toFront) {
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end()) return;
    if (toFront) {
        std::rotate(m_children.begin(), found, found + 1);
    } else {
        std::rotate(found, found + 1, m_children.end());
    }
    Changed();
}

// The loop does not shorten the list itself: it relies on each deleted child to take itself out,
// or the same pointer would be deleted again.
void cObjectChildren::DeleteChildren() {
    while (!m_children.empty()) delete m_children.back();
}

cSceneObject* cObjectChildren::FindChild(const std::string& name) const {
    for (cSceneObject* child : m_children) {
        if (child->GetName() == name) return child;
    }
    return nullptr;
}

// Follows only the first child that matches each part, without going back: "a/b" fails when "b"
// lies under a second child named "a".
cSceneObject* cObjectChildren::FindChildByPath(const std::string& path) const {
    const size_t slash = path.find('/');
    if (slash == std::string::npos) return FindChild(path);
    cSceneObject* child = FindChild(path.substr(0, slash));
    if (!child || slash + 1 == path.size()) return child;
    return child->FindChildByPath(path.substr(slash + 1));
}

cSceneObject* cObjectChildren::FindChildByProperty(const std::string& property,
                                                   const std::string& value) const {
    for (cSceneObject* child : m_children) {
        if (child->GetProperty(property) == value) return child;
    }
    return nullptr;
}

void cObjectChildren::FindNumberedChildren(std::vector<cSceneObject*>& out,
                                           const std::string& prefix, int first) const {
    // The counter is wider than int so that stepping past INT_MAX ends the loop instead of
    // overflowing. With children "slot1", "slot2" and "slot4", starting at 1 appends two.
    for (long long number = first; number <= INT_MAX; ++number) {
        cSceneObject* child = FindChild(prefix + std::to_string(number));
        if (!child) return;
        out.push_back(child);
    }
}

void cObjectChildren::FindChildrenByProperty(std::vector<cSceneObject*>& out,
                                             const std::string& property,
                                             const std::string& value) const {
    for (cSceneObject* child : m_children) {
        if (child->GetProperty(property) == value) out.push_back(child);
    }
}
