// The objects of the scene tree in the order the frame's walks reach them (an object, then each
// child with its subtree, in list order), so that a walk can ask for the memory of the object it
// reaches a few steps later, with that object's visual and child list. In a large tree those
// lie far apart; a walk that only asks for the next sibling then still waits on memory at
// nearly every object, as the work on one object is shorter than a load from memory.
// The records are hints: nothing is read through them, so a record that went stale (the tree
// changed since the last listing, a visual was replaced) costs a load that nothing uses, never
// a wrong result. Main thread: the scene manager lists the tree before its walks and makes the
// list the walks' own while they run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class cSceneObject;

class cFrameOrder {
public:
    // An object listed in no order yet.
    static constexpr uint32_t kUnlisted = UINT32_MAX;

    // While it lives, this thread's walks ask for memory from order; scopes do not nest.
    class Scope {
    public:
        explicit Scope(const cFrameOrder& order);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Counts a change of some child list, of any tree; builder threads change detached trees.
    static void NoteShapeChange();
    // Lists the tree below root again (and tells each object its place) when any child list
    // changed since the last listing, or root is another one.
    void Refresh(cSceneObject& root);
    // The walk has reached the object listed at index: asks for the first lines of the object
    // a few places on, its child list and, when the walk reads it, its visual. Nothing outside
    // a scope.
    static void PrefetchAhead(uint32_t index, int lines, bool visual);

    size_t GetSize() const { return m_records.size(); }
    const cSceneObject* GetObject(size_t index) const { return m_records[index].object; }

private:
    struct Record {
        const cSceneObject* object;
        const void* visual;
        const void* children;
    };

    void List(cSceneObject& object);

    std::vector<Record> m_records;
    const cSceneObject* m_root = nullptr;
    uint64_t m_listedShape = 0;
    bool m_listed = false;
};
