// The victory effect shared by every minigame: one window "special_effect" from the scene
// "minigame_effect", below the scene root, shown when a game plays its "victory" sound.
#pragma once

class cWindow;

// Builds the window and queues it for attachment below the scene root (under the scene
// manager's lock); the loading window's thread calls it once. The window is reachable through
// GetMinigameEffect from then on, until the tree deletes it.
void CreateMinigameEffect();
// The effect window, or null before it is built or once it is deleted.
cWindow* GetMinigameEffect();
