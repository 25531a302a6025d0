// The scene manager's update walk read from its frame order's records: what
// cSceneObject::Update and UpdateWorldTree do, in the same order and with the same results,
// reading the objects' memory only where a record says there is something to do there (a
// flag to clear, a motion to advance, a world to compute again, an object of another class
// to ask). Objects of exactly cSceneObject are visited through their records alone, so in a
// still frame the walk reads the compact records and each visual it advances, not the objects.
// Whenever a call may have changed the tree's shape, the records' structure is no longer
// trusted and the walk goes on through the objects from where it is. Main thread, inside the
// scene manager's walks.
#pragma once

#include <cstdint>

class cFrameOrder;
class cSceneObject;

class cFrameUpdate {
public:
    // cSceneObject::Update's walk for object and its subtree. False, and nothing done, when the
    // running walk's order does not hold object as the tree is now.
    static bool Update(cSceneObject& object, float dt);
    // cSceneObject::UpdateWorldTree from the records, on the same condition.
    static bool UpdateWorldTree(cSceneObject& object);

private:
    static void UpdateAt(cFrameOrder& order, uint32_t index, float dt);
    static void ChildrenAt(cFrameOrder& order, uint32_t index, float dt);
    static void WorldAt(cFrameOrder& order, uint32_t index);
    static void WorldTreeAt(cFrameOrder& order, uint32_t index);
    // Asks for what the walk will read of the record a few places on: its visual when the
    // walk advances visuals, the object when the record says the object is read.
    static void PrefetchAhead(const cFrameOrder& order, uint32_t index, bool visual);
};
