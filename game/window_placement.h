// Small helpers the game's popup windows share.
#pragma once

#include <cstddef>
#include <vector>

class cSceneObject;

// Moves the object in world space to depth z, keeping its world x and y.
void SetWorldDepth(cSceneObject& object, float z);

// The index of pointer in pointers, -1 when it is not there.
template <class T, class U>
int FindPointerIndex(const std::vector<T*>& pointers, const U* pointer) {
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        if (pointers[i] == pointer) return static_cast<int>(i);
    }
    return -1;
}
