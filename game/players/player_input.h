// What the game's stand-in players (the input script and the random player) share: the
// DirectInput codes of the keys that type characters, where a scene point lies in the window,
// whether an object would take a click now, and the events of a click, a drag or a key as a
// hand gives them. Main thread.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/events.h"

class cSceneObject;

namespace player_input {

// The events a stand-in player sends next, in order, with a frame (a missing event) after each
// as a hand lets one pass, and where it has left the pointer (window pixels).
struct PendingEvents {
    std::deque<std::optional<platform::Event>> queue;
    int mouseX = 0, mouseY = 0;

    void Frames(int count);
    // A pointer event at (x, y), which moves the pointer there.
    void Mouse(platform::EventType type, int x, int y, int button);
    // Moved to (x, y), the button pressed and let go there.
    void Click(int x, int y, int button);
    // Moved to (x, y), the left button pressed, `moves` moves ending at (toX, toY), let go there.
    void Drag(int x, int y, int toX, int toY, int moves);
    // A key pressed with the character it types ("" for none), let go a frame later.
    void Key(int code, const std::string& text);
    // The key that types c pressed as Key does, with shift held around it where c needs it;
    // false, queueing nothing, when no key types c.
    bool Type(char c);
};

// The key that types a character on the standard US keyboard, and whether shift is held for
// it; code 0 when no key types it. Every printable ASCII character has one.
struct KeyStroke {
    int code = 0;
    bool shift = false;
};
KeyStroke KeyStrokeOf(char c);
// The lower-case character a key code types, else 0.
char CharacterOf(int code);
// The window pixel of a point of the 1024x768 scene (x right, y up from the bottom left).
void SceneToWindow(float sceneX, float sceneY, int& x, int& y);
// Shown all the way up, and the nearest window above it (or itself) is in its working state.
bool IsShownInWorkingWindow(const cSceneObject& object);
// No modal window other than one it belongs to is in front of it.
bool IsNotBehindModal(const cSceneObject& object);

}  // namespace player_input
