// Game frames of a fixed length for the tests and benchmarks that run the sample game without
// the main loop's clock: each frame updates the input, the scene and the cursor in the main
// loop's order (or runs the game object's own update), so a wait is counted in frames of game
// time, never in wall time.
#pragma once

#include <functional>

class cGameCore;

class cFrameDriver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Where a frame lets the sound player drop the sounds that have ended. Without a sound
    // device a sound ends as it starts, so this decides whether the sounds a frame started are
    // still listed after it (kFirst) or gone (kLast).
    enum class SoundDrop { kNever, kFirst, kLast };

    explicit cFrameDriver(SoundDrop drop = SoundDrop::kNever);
    // Frames as the game object makes them (input, scene, cursor, music, sounds dropped last);
    // the game object must outlive the driver.
    explicit cFrameDriver(cGameCore& game);
    // Frames of the caller's own update instead of the scene's, for a test of a widget that
    // stands outside the scene's walk.
    explicit cFrameDriver(std::function<void(float)> update);

    // Runs after each frame's update, before a kLast drop: it sees what the frame started.
    void SetObserver(std::function<void()> observer) { m_observer = std::move(observer); }

    void Step(float dt = kFrame);
    void Run(int frames);
    // Frames until the condition holds; false when it still fails after `seconds` of game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);
    // Frames for `seconds` of game time.
    void RunFor(float seconds);
    // The same, where the sum of the frames may fall a rounding short of `seconds`: that
    // shortfall adds no frame, so 0.3 s are always 18 frames.
    void RunWholeFrames(float seconds);
    // The game time all the frames so far have run.
    double Time() const { return m_time; }

private:
    void Update(float dt);

    SoundDrop m_drop;
    std::function<void(float)> m_update;
    std::function<void()> m_observer;
    double m_time = 0.0;
};
