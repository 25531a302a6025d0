// The victory effect shared by every minigame: one window "special_effect" from the scene
// "minigame_effect", below the scene root, shown when a game plays its "victory" sound.
#pragma once

struct BoundingBox;
class cWindow;

// Builds the window and queues it for attachment below the scene root (under the scene
// manager's lock); the loading window's thread calls it once. The window is reachable through
// GetMinigameEffect from then on, until the tree deletes it.
void CreateMinigameEffect();
// The effect window, or null before it is built or once it is deleted.
cWindow* GetMinigameEffect();
// Places the effect for a pointer that covers `pointer` (world units): its banner in the
// middle of the screen, or, where the pointer rests on it there, above the pointer (below it
// when the screen has no room above), so that the pointer never hides a letter of it.
void PlaceMinigameEffect(const BoundingBox& pointer);
