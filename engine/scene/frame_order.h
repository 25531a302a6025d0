// The objects of the scene tree in the order the frame's walks reach them (an object, then each
// child with its subtree, in list order), so that a walk can ask for the memory of the object it
// reaches a few steps later, with that object's visual and child list. In a large tree those
// lie far apart; a walk that only asks for the next sibling then still waits on memory at
// nearly every object, as the work on one object is shorter than a load from memory.
// Each record also holds what the update walk and the draw collection read of a still object
// (flags, layer, visual, what tells whether its world is current, world depth and alpha, where
// the subtree ends, its parent's record), so that those walks read this compact array instead
// of the objects' memory (cFrameUpdate, Collect). The setters of those values and the world
// computation write them through as they change; the structure a record gives (subtree, parent,
// child list version) holds only while the tree keeps the shape it was listed with, which the
// walks check before they trust it. The update walk's marks of the worlds it passed are kept
// here too, beside the records, for the objects the order lists. Main thread: the scene manager
// lists the tree before its walks and makes the list the walks' own while they run; changes
// made on other threads (to detached trees) are listed when the tree is attached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class cCamera;
class cDrawList;
class cObjectTransform;
class cObjectVisual;
class cSceneObject;
class cFrameUpdate;

class cFrameOrder {
public:
    // An object listed in no order yet.
    static constexpr uint32_t kUnlisted = UINT32_MAX;

    cFrameOrder() = default;
    ~cFrameOrder();
    cFrameOrder(const cFrameOrder&) = delete;
    cFrameOrder& operator=(const cFrameOrder&) = delete;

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
    // changed since the last listing, root is another one, or another order was listed since.
    void Refresh(cSceneObject& root);
    // An object's flags, layer or visual changed: its record follows, when this thread's order
    // lists it.
    static void NoteObject(const cSceneObject& object);
    // A transform's world, or what tells whether it is current, changed.
    static void NoteWorld(uint32_t index, const cObjectTransform& transform);
    // Where the update walk marks the transform listed at index as passed, or null when this
    // thread's order does not list it there.
    static uint32_t* WalkMark(uint32_t index, const cObjectTransform& transform);
    // Collects object and its drawable subtree from the records, as
    // cSceneObject::CollectDrawables does from the objects; objects of other classes are asked
    // to collect themselves. False, and nothing collected, when the running walk's order does
    // not hold object as the tree is now.
    static bool Collect(const cSceneObject& object, cDrawList& list, const cCamera*& camera);
    // The walk has reached the object listed at index: asks for the first lines of the object
    // a few places on and, when the walk reads it, its visual. Nothing outside a scope.
    static void PrefetchAhead(uint32_t index, int lines, bool visual);

    size_t GetSize() const { return m_records.size(); }
    const cSceneObject* GetObject(size_t index) const { return m_records[index].object; }
    // Whether the record at index holds what its object's update and draw collection would
    // read now.
    bool MatchesObject(size_t index) const;

private:
    friend class cFrameUpdate;

    enum Flag : uint8_t {
        kVisible = 1,
        kSkipDrawOnce = 2,
        kDrawWithoutVisual = 4,
        // Exactly a cSceneObject: it updates, collects and draws as the records say.
        kPlain = 8,
        kMotionPlayer = 16,
        // The world's own inputs changed since it was computed.
        kWorldDirty = 32,
        kHasParent = 64,
    };
    struct Record {
        cSceneObject* object;
        cObjectVisual* visual;
        float depth;
        float alpha;
        int32_t layer;
        // The world's revision, and the parent's it was computed from.
        uint32_t revision;
        uint32_t parentRevision;
        // Structure, as listed: the index after the object's subtree and the parent's record
        // (kUnlisted for the listed root).
        uint32_t end;
        uint32_t parent;
        uint8_t flags;
    };

    void List(cSceneObject& object, uint32_t parent);
    // The values of a record, not its structure.
    static void Read(const cSceneObject& object, Record& record);
    static void ReadWorld(const cObjectTransform& transform, Record& record);
    // Where this order lists object, or kUnlisted.
    uint32_t IndexOf(const cSceneObject& object) const;
    // The record of object in this thread's order, or null.
    static Record* Find(const cSceneObject& object);
    static Record* Find(uint32_t index, const cObjectTransform& transform);
    bool IsCurrent() const;
    // The running walk's order when it is this thread's and holds the tree as it is now.
    static cFrameOrder* CurrentOrder();
    void CollectFrom(uint32_t first, cDrawList& list, const cCamera*& camera) const;

    std::vector<Record> m_records;
    // Per record: the update walk that passed its world (cObjectTransform::Walk), 0 for none.
    std::vector<uint32_t> m_marks;
    // Per record: the version of the child list as listed; read only when a walk goes on
    // through the objects.
    std::vector<uint32_t> m_versions;
    const cSceneObject* m_root = nullptr;
    uint64_t m_listedShape = 0;
    bool m_listed = false;
};
