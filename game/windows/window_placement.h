// Small helpers the game's popup windows share.
#pragma once

#include <cstddef>
#include <vector>

class cSceneObject;

// Moves the object in world space to depth z, keeping its world x and y.
void SetWorldDepth(cSceneObject& object, float z);

// A page window's render target sits at the page's centre, while the windows inside it are laid
// out in screen coordinates: this moves the window (to be) placed below parent by the parent's
// offset within the page, so that its objects land where its scene puts them.
void PlaceOnScreenInPage(cSceneObject& window, const cSceneObject& parent,
                         const cSceneObject* page);

// The index of pointer in pointers, -1 when it is not there.
template <class T, class U>
int FindPointerIndex(const std::vector<T*>& pointers, const U* pointer) {
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        if (pointers[i] == pointer) return static_cast<int>(i);
    }
    return -1;
}
