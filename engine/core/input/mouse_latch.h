// Keeps the mouse between two frames: a button pressed and released before the next frame is
// still seen down in that frame, and the motion of all events in between adds up. Fed by the
// window's events on the main thread, read once per frame by the input manager.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class cMouseLatch {
public:
    static constexpr int kButtons = 4;

    void ButtonDown(int button);
    void ButtonUp(int button);
    void Move(int dx, int dy);
    void Wheel(int notches);
    // The cursor entered or left the window. Buttons released outside send no event, so
    // leaving forgets the held buttons.
    void SetInside(bool inside);
    // Forgets everything, as when the application loses activation.
    void Clear();

    // What the frame reads: each button's latch (0x80 when it went down since the last reset
    // or is still held) and the motion since then; the wheel in DirectInput units (120 a notch).
    uint8_t Latched(int button) const { return m_latched[static_cast<size_t>(button)]; }
    float MotionX() const { return m_motionX; }
    float MotionY() const { return m_motionY; }
    float MotionZ() const { return m_motionZ; }
    bool WheelMoved() const { return m_wheelMoved; }

    // Starts the next frame: latch and motion are cleared, and buttons still held while the
    // cursor is inside are latched again (until they are released).
    void Reset();

private:
    static bool IsButton(int button) { return button >= 0 && button < kButtons; }

    std::array<uint8_t, kButtons> m_latched{};
    std::array<uint8_t, kButtons> m_held{};
    std::array<bool, kButtons> m_pressedSinceReset{};
    float m_motionX = 0.0f;
    float m_motionY = 0.0f;
    float m_motionZ = 0.0f;
    bool m_wheelMoved = false;
    bool m_inside = true;
};
