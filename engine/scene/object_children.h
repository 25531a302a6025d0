// The parent link and the ordered child list of one scene object. The list order is the order
// of input dispatch, update, draw collection and lookups. Every change bumps a version, so a
// walk over the list can tell when a handler it called has added, removed or moved children.
// Main thread only once the owner is attached to the scene tree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/frame_order.h"

class cSceneObject;

class cObjectChildren {
public:
    explicit cObjectChildren(cSceneObject* owner) : m_owner(owner) {}
    // Deletes the children that are still in the list.
    ~cObjectChildren();

    cSceneObject* GetOwner() const { return m_owner; }
    cSceneObject* GetParent() const { return m_parent; }
    const std::vector<cSceneObject*>& GetList() const { return m_children; }
    uint32_t GetVersion() const { return m_version; }
    // The owner's place in the scene manager's frame order (cFrameOrder), a hint for the walks.
    uint32_t GetWalkIndex() const { return m_walkIndex; }
    void SetWalkIndex(uint32_t index) { m_walkIndex = index; }

    // Moves the owner below newParent (null detaches it). With keepWorld the owner keeps its
    // world placement and its local matrix changes; without it the local matrix stays. Refuses
    // (false, logged) a new parent that is the owner itself or lies below it, as that would make
    // the tree a cycle.
    bool SetParent(cSceneObject* newParent, bool keepWorld);
    // Appends a child; a child already in the list keeps its place.
    void AddChild(cSceneObject* child);
    // Moves a child to the front or the back; nothing when it is not a child.
    void MoveChild(cSceneObject* child, bool toFront);
    // Deletes the children from the last to the first; each leaves the list as it goes.
    void DeleteChildren();

    // Visits the children in list order and stops after the visit during which the list
    // changed, so a handler that adds, removes or reorders siblings never leaves the walk on a
    // stale or freed entry. The siblings after such a change wait until the next walk. False
    // when the list changed.
    template <class Visit>
    bool ForEachWhileUnchanged(Visit&& visit) {
        return ForEachWhileUnchanged(visit, [](cSceneObject*) {});
    }
    // The same, with `then` called on each visited child while the list is unchanged (the visit
    // may have deleted the child otherwise).
    template <class Visit, class Then>
    bool ForEachWhileUnchanged(Visit&& visit, Then&& then) {
        return ForEachFrom(0, m_version, visit, then);
    }
    // The same from the child at first, for a walk that has visited the ones before while the
    // list had the given version; false at once when it has another.
    template <class Visit, class Then>
    bool ForEachFrom(size_t first, uint32_t version, Visit&& visit, Then&& then) {
        if (m_version != version) return false;
        for (size_t i = first; i < m_children.size(); ++i) {
            if (i + 1 < m_children.size()) Prefetch(m_children[i + 1]);
            cSceneObject* child = m_children[i];
            visit(child);
            if (m_version != version) return false;
            then(child);
        }
        return true;
    }

    // Asks the processor to start loading the first bytes of an object, where the update walk
    // finds what it reads (see cSceneObject): two cache lines' worth, which lie in three lines
    // when the object does not start on a line. A walk over a large tree then waits less on
    // memory, and asks for no line it does not read in a still frame.
    static constexpr int kUpdateLines = 2;
    static void Prefetch(const cSceneObject* object, int lines = kUpdateLines) {
        const char* bytes = reinterpret_cast<const char*>(object);
        for (int line = 0; line < lines; ++line) __builtin_prefetch(bytes + 64 * line);
        __builtin_prefetch(bytes + 64 * lines - 1);
    }

    // Lookups over the direct children; names and values are exact, case-sensitive byte
    // strings and the first match in list order wins.
    cSceneObject* FindChild(const std::string& name) const;
    // "a/b/c": "a" among the children, then "b/c" below it; "a/" is "a" itself.
    cSceneObject* FindChildByPath(const std::string& path) const;
    cSceneObject* FindChildByProperty(const std::string& property, const std::string& value) const;
    // Appends prefix + N for N = first, first + 1, ... up to the first missing number; out is
    // not cleared.
    void FindNumberedChildren(std::vector<cSceneObject*>& out, const std::string& prefix,
                              int first) const;
    void FindChildrenByProperty(std::vector<cSceneObject*>& out, const std::string& property,
                                const std::string& value) const;

private:
    void Changed() {
        ++m_version;
        cFrameOrder::NoteShapeChange();
    }
    // Takes a child out of the list and clears its transform link; false when it is not there.
    bool RemoveChild(cSceneObject* child);

    // What every walk reads first.
    std::vector<cSceneObject*> m_children;
    // 32 bits are plenty to tell a change during one visit, and leave room for the index
    // without growing the object.
    uint32_t m_version = 0;
    uint32_t m_walkIndex = cFrameOrder::kUnlisted;
    cSceneObject* m_parent = nullptr;
    cSceneObject* m_owner;
};
