/*
 * Keeps the list of modal holds, with front holds in one block at the end. Add places an entry by
 * its kind and by whether its object lies below an existing front hold; the removals and queries
 * go by object, by ancestor or by the hover mark.
 */
#include "scene/modal_list.h"

#include <algorithm>

#include "scene/scene_object.h"

void cModalList::Add(cSceneObject* object, ModalHold hold) {
    if (!object) return;
    // Removing first keeps one entry per object and lets a repeated Add move it; its own former
    // front hold also cannot influence the test below.
    Remove(object);
    const bool front = hold == ModalHold::kFront || IsInsideFrontHold(*object);
    const Entry entry{object, front, hold == ModalHold::kHover};
    // Front holds stay after every other entry.
    auto at = front ? m_entries.end()
                    : std::find_if(m_entries.begin(), m_entries.end(),
                                   [](const Entry& other) { return other.front; });
    m_entries.insert(at, entry);
}

bool cModalList::IsInsideFrontHold(const cSceneObject& object) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.front && object.IsBelow(entry.object);
    });
}

void cModalList::Remove(const cSceneObject* object) {
    m_entries.remove_if([object](const Entry& entry) { return entry.object == object; });
}

void cModalList::RemoveAtOrBelow(const cSceneObject* ancestor) {
    m_entries.remove_if([ancestor](const Entry& entry) { return entry.object->IsBelow(ancestor); });
}

void cModalList::RemoveHoverHoldsIf(const std::function<bool(const cSceneObject&)>& test) {
    // The hover mark is checked first, so test is not called for other holds.
    m_entries.remove_if([&](const Entry& entry) { return entry.hover && test(*entry.object); });
}

bool cModalList::Contains(const cSceneObject* object) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [object](const Entry& entry) { return entry.object == object; });
}

bool cModalList::IsHoverHold(const cSceneObject* object) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [object](const Entry& entry) {
        return entry.object == object && entry.hover;
    });
}
