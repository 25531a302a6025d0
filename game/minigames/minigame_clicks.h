// What the keypad and wheel games share: whether the pick ray meets an object's own visual,
// and the pressed look of a key (the key hidden, its pressed picture under it showing).
#pragma once

class cSceneObject;

namespace minigame_clicks {

// The pick ray, in the object's own space, meets its visual; false for a null object.
bool IsHit(cSceneObject* object);
// The key hides and shows its pressed look beneath.
void Press(cSceneObject* key);
// The key shows again; a key that was hidden skips one drawing, so it appears with the frame
// that has updated it.
void Restore(cSceneObject* key);

}  // namespace minigame_clicks
