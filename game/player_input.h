// What the game's stand-in players (the input script and the random player) share: the
// DirectInput codes of the keys that type characters, where a scene point lies in the window,
// and whether an object would take a click now. Main thread.
#pragma once

class cSceneObject;

namespace player_input {

// The code of the key that types c (letters of either case, digits, the space bar), else 0.
int KeyCodeOf(char c);
// The lower-case character a key code types, else 0.
char CharacterOf(int code);
// The window pixel of a point of the 1024x768 scene (x right, y up from the bottom left).
void SceneToWindow(float sceneX, float sceneY, int& x, int& y);
// Shown all the way up, and the nearest window above it (or itself) is in its working state.
bool IsShownInWorkingWindow(const cSceneObject& object);
// No modal window other than one it belongs to is in front of it.
bool IsNotBehindModal(const cSceneObject& object);

}  // namespace player_input
