// Minigames as the game runs them, without a window: the sample game's data (ShellHarness),
// the victory effect below the scene root, a test location below it, games opened through
// the factory as the `game` command opens them (last child of the location, world translation
// 0, 0, -500, then Show), fixed 1/60 s frames, and mouse input injected at the place where an
// object appears on the screen, so every click goes through the real pick ray.
//
// Use: derive the test fixture (TEST_F(MinigameHarness, ...)) or a fixture of your own from
// MinigameHarness; Open("key") the game; Click("path") its objects by their path below the
// game; Step/RunUntil/RunFor advance frames; Sounds() tells which sounds started.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/minigames/minigame.h"
#include "graphics/math/bounding_box.h"
#include "graphics/math/vec3.h"
#include "shell/shell_harness.h"

// Records every start of the sounds it watches: after each frame it notes which of them are
// listed by the sound player. The harness drops finished sounds every frame as the game loop
// does; without a sound device a started sound is dropped in the next frame, so each start is
// seen once.
// An object's local box in world space, and whether two such boxes overlap on the screen's
// plane (x and y): what a test asks of two things that must not cover each other.
BoundingBox WorldBox(const cSceneObject& object);
bool Overlap(const BoundingBox& a, const BoundingBox& b);

class SoundRecorder {
public:
    void Watch(const std::vector<std::string>& names);
    // Called by the harness after each frame.
    void Poll();
    // The names in the order they started (several in one frame: in the order watched).
    const std::vector<std::string>& Started() const { return m_started; }
    int Count(const std::string& name) const;
    void Clear() { m_started.clear(); }

private:
    std::map<std::string, bool> m_playing;
    std::vector<std::string> m_watched;
    std::vector<std::string> m_started;
};

class MinigameHarness : public ShellHarness {
protected:
    // Frames as the game loop makes them: finished sounds are dropped last, after the sound
    // recorder has seen what the frame started.
    MinigameHarness();
    ~MinigameHarness() override;

    // The key's game made through the factory and shown; null when the key makes no game.
    cMinigame* Open(const std::string& key);
    cMinigame* Game() const { return m_game; }
    cSceneObject* Location() const { return m_location; }

    // One frame (the game loop's order: input, input walk, update, dropping finished sounds),
    // then the sound recorder.
    void Step() { Frame(); }
    // Steps until the open game works (with `settled`, until its clips have stopped too), then
    // through its input lock, as a player waits before the first click; false when it never
    // works.
    bool RunUntilPlayable(bool settled = false);
    // Steps until the game has closed (become invisible), as the `game` command waits.
    bool RunUntilClosed(float seconds = 10.0f);

    // Where the object's centre appears on the logical screen (y downwards): its world
    // position projected through the camera it is drawn with.
    Vec3 ScreenPoint(cSceneObject* object) const;
    // The object at path below the game (a failure when missing).
    cSceneObject* Find(const std::string& path) const;

    // Mouse input at a projected screen point (rounded to the nearest pixel), which keeps the
    // cursor's place for a release without one; each call ends with one frame.
    void MoveTo(const Vec3& point);
    void PressAt(const Vec3& point, int button = 0);
    void Release(int button = 0);
    // The cursor's last move and the release arrive together, before one frame.
    void ReleaseAt(const Vec3& point, int button = 0);
    void ClickAt(const Vec3& point, int button = 0);
    // The same at the screen place of the object at path below the game.
    void Click(const std::string& path);
    void RightClick(const std::string& path);
    void Press(const std::string& path);
    // Presses on the object, moves the cursor to `to` in `steps` frames, releases there.
    void Drag(const std::string& path, const Vec3& to, int steps = 10);

    SoundRecorder& Sounds() { return m_sounds; }

private:
    cSceneObject* m_location = nullptr;
    cMinigame* m_game = nullptr;
    SoundRecorder m_sounds;
    Vec3 m_cursor{512, 384, 0};
};
