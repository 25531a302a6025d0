// The mouse between two frames: the buttons held and the motion and wheel summed over the
// events the frame took. Fed on the main thread by the input manager, read once per frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class cMouseState {
public:
    static constexpr int kButtons = 4;

    void ButtonDown(int button);
    void ButtonUp(int button);
    void Move(int dx, int dy);
    void Wheel(int notches);
    // The cursor entered or left the window. Buttons released outside send no event, so
    // leaving forgets the held buttons; presses and motion outside do not count.
    void SetInside(bool inside);
    // Forgets everything, as when the application loses activation.
    void Clear();

    // 0x80 while the button is held, else 0.
    uint8_t Held(int button) const { return m_held[static_cast<size_t>(button)]; }
    // The motion since the last reset; the wheel in DirectInput units (120 a notch).
    float MotionX() const { return m_motionX; }
    float MotionY() const { return m_motionY; }
    float MotionZ() const { return m_motionZ; }
    bool WheelMoved() const { return m_wheelMoved; }

    // Starts the next frame's motion from nothing.
    void ResetMotion();

private:
    static bool IsButton(int button) { return button >= 0 && button < kButtons; }

    std::array<uint8_t, kButtons> m_held{};
    float m_motionX = 0.0f;
    float m_motionY = 0.0f;
    float m_motionZ = 0.0f;
    bool m_wheelMoved = false;
    bool m_inside = true;
};
