// The objects of the scene tree in the order the frame's walks reach them (an object, then each
// child with its subtree, in list order), so that a walk can ask for the memory of the object it
// reaches a few steps later, with that object's visual and child list. In a large tree those
// lie far apart; a walk that only asks for the next sibling then still waits on memory at
// nearly every object, as the work on one object is shorter than a load from memory.
// Each record also holds what the draw collection reads of its object (flags, layer, world
// depth and alpha, visual, where the subtree ends), so that the collection walks this compact
// array instead of the objects' memory. The setters of those values and the world computation
// write them through as they change; a record is current only while the tree keeps the shape
// it was listed with, which the collection checks before it trusts the array. Main thread: the
// scene manager lists the tree before its walks and makes the list the walks' own while they
// run; changes made on other threads (to detached trees) are listed when the tree is attached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class cCamera;
class cDrawList;
class cObjectTransform;
class cObjectVisual;
class cSceneObject;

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
    // A transform's world depth or alpha changed.
    static void NoteWorld(uint32_t index, const cObjectTransform& transform);
    // Collects object and its drawable subtree from the records, as
    // cSceneObject::CollectDrawables does from the objects; objects of other classes are asked
    // to collect themselves. False, and nothing collected, when the running walk's order does
    // not hold object as the tree is now.
    static bool Collect(const cSceneObject& object, cDrawList& list, const cCamera*& camera);
    // The walk has reached the object listed at index: asks for the first lines of the object
    // a few places on, its child list and, when the walk reads it, its visual. Nothing outside
    // a scope.
    static void PrefetchAhead(uint32_t index, int lines, bool visual);

    size_t GetSize() const { return m_records.size(); }
    const cSceneObject* GetObject(size_t index) const { return m_records[index].object; }
    // Whether the record at index holds what its object's draw collection would read now.
    bool MatchesObject(size_t index) const;

private:
    enum Flag : uint8_t {
        kVisible = 1,
        kSkipDrawOnce = 2,
        kDrawWithoutVisual = 4,
        // Exactly a cSceneObject: it collects and draws as the records say.
        kPlain = 8,
    };
    struct Record {
        cSceneObject* object;
        cObjectVisual* visual;
        const void* children;
        float depth;
        float alpha;
        int32_t layer;
        uint32_t end;  // the index after the object's subtree
        uint8_t flags;
    };

    void List(cSceneObject& object);
    static void Read(const cSceneObject& object, Record& record);
    // The record of object in this thread's order, or null.
    static Record* Find(const cSceneObject& object);
    bool IsCurrent() const;
    void CollectFrom(uint32_t first, cDrawList& list, const cCamera*& camera) const;

    std::vector<Record> m_records;
    const cSceneObject* m_root = nullptr;
    uint64_t m_listedShape = 0;
    bool m_listed = false;
};
