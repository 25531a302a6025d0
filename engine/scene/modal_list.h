// The modal objects of the scene, oldest first: the newest (the front) alone receives input.
// Registering again moves an object to the front of its rank. Two kinds of holds besides a
// window's: a front hold (a box the game asks) stays in front of every other, so what registers
// while it is open goes behind it, unless it lies inside it; and a hover hold (a slider's knob
// under the cursor) holds the slot only while the cursor is over it. Main thread, under the
// scene manager's lock.
#pragma once

#include <functional>
#include <list>

class cSceneObject;

enum class ModalHold { kWindow, kFront, kHover };

class cModalList {
public:
    void Add(cSceneObject* object, ModalHold hold);
    void Remove(const cSceneObject* object);
    // Takes the object and every object below it off the list.
    void RemoveAtOrBelow(const cSceneObject* ancestor);
    // Takes the hover holds off the list that the test picks.
    void RemoveHoverHoldsIf(const std::function<bool(const cSceneObject&)>& test);
    void Clear() { m_entries.clear(); }

    // The newest entry of the highest rank, or null.
    cSceneObject* Front() const { return m_entries.empty() ? nullptr : m_entries.back().object; }
    bool IsEmpty() const { return m_entries.empty(); }
    bool Contains(const cSceneObject* object) const;
    bool IsHoverHold(const cSceneObject* object) const;

private:
    struct Entry {
        cSceneObject* object;
        bool front;  // a front hold, or inside one
        bool hover;
    };
    bool IsInsideFrontHold(const cSceneObject& object) const;

    std::list<Entry> m_entries;
};
