// The keyboard and mouse as the game reads them: once per frame a snapshot of every key and
// button in this frame and the previous one (a fresh press is down now and up before), the
// combined keys, the mouse motion and the cursor in the logical screen, and typed text (by the
// keys held, and by the presses of the frame, in order, so that overlapping presses lose
// nothing). Fed with the window's events on the main thread, which wait in order for the frames
// that can show them (input_queue.h), so no press or release between two frames is lost.
// Everything here is main-thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/input/input_queue.h"
#include "core/input/mouse_state.h"
#include "core/singleton.h"
#include "core/types.h"

namespace platform {
struct Event;
}

// One device's buttons: `current` is this frame, `previous` the frame before.
struct ButtonState {
    std::array<uint8_t, 256> current{};
    std::array<uint8_t, 256> previous{};
    bool changed = false;
    int count = 255;  // bytes compared for `changed`; index 255 is not compared

    bool IsDown(int index) const { return current[Slot(index)] != 0; }
    bool WasPressed(int index) const {
        return current[Slot(index)] != 0 && current[Slot(index)] != previous[Slot(index)];
    }

private:
    static size_t Slot(int index) { return static_cast<size_t>(index) & 0xFF; }
};

// A key press a frame took, with the characters it typed (empty when it typed none).
struct KeyPress {
    int code = 0;
    WString text;
};

struct InputVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

class cInputManager : public Singletone<cInputManager> {
public:
    // The records by index.
    enum Record { kKeyboard = 0, kCombined = 1, kMouse = 2, kRecordCount = 3 };
    // Bytes of the combined record.
    enum Combined { kEnter = 0, kAlt = 1, kCtrl = 2, kShift = 3, kAnyKey = 255 };
    // The key that shows the debug overlay in cheat mode.
    static constexpr int kKeyF1 = 0x3B;

    cInputManager();
    ~cInputManager() override;

    // Connects to the application's window events and activation changes. Joysticks are not
    // supported (the game never asks for them).
    bool Init(bool joysticks);
    // Takes this frame's snapshot; always true.
    bool Update(float dt);
    // The characters of every key down in this frame, in key-code order; false when none.
    bool GetTypedText(WString& out) const;
    // The characters typed by this frame's key presses, each press once and in the order
    // pressed, also when the key is up again or other keys are held; false when none.
    bool GetPressedText(WString& out) const;
    // This frame's key presses in the order pressed (a key at most once a frame).
    const std::vector<KeyPress>& GetPresses() const { return m_presses; }
    // Events wait that a later frame shows.
    bool HasWaitingEvents() const { return !m_queue.IsEmpty(); }
    // The key of the newest press while it is still down in this frame, else 0: the key that
    // repeats when held.
    int GetNewestKey() const { return m_newestKey; }
    // What the latest press of the key typed (empty when it typed nothing).
    const WString& GetKeyText(int code) const { return m_keyText[static_cast<size_t>(code) & 0xFF]; }

    const ButtonState& GetState(int record) const { return m_records[static_cast<size_t>(record)]; }
    bool IsKeyDown(int code) const { return m_records[kKeyboard].IsDown(code); }
    bool IsKeyPressed(int code) const { return m_records[kKeyboard].WasPressed(code); }
    bool IsMouseDown(int button) const { return m_records[kMouse].IsDown(button); }
    bool IsMousePressed(int button) const { return m_records[kMouse].WasPressed(button); }
    // When the newest press and the newest release of the button that the frames have taken
    // happened: the events' own times, in seconds of the main loop's clock, however many frames
    // lie between them or however many of them waited for one frame; 0 before the first.
    double GetPressTime(int button) const { return m_pressTimes[ButtonSlot(button)]; }
    double GetReleaseTime(int button) const { return m_releaseTimes[ButtonSlot(button)]; }
    // Motion of this frame: x, y in window pixels, z the wheel (120 a notch).
    const InputVector& GetMouseMovement() const { return m_mouseMovement; }
    // The cursor in the logical screen (x to the right, y downwards), z 0.
    const InputVector& GetMousePosition() const { return m_mousePosition; }
    bool AnyChange() const { return m_anyChange; }

    // How window pixels map to the logical screen: the part of the window the picture fills
    // (view) and the logical size it shows. Until set, a pixel is a logical unit.
    void SetCursorMapping(int viewX, int viewY, int viewWidth, int viewHeight, int logicalWidth,
                          int logicalHeight);

    // The feed: input events from the window, and activation changes.
    void HandleEvent(const platform::Event& event);
    void OnActivate(bool active);

private:
    static size_t ButtonSlot(int button) {
        return static_cast<size_t>(button) % static_cast<size_t>(cMouseState::kButtons);
    }
    void Apply(const platform::Event& event);
    void ApplyButton(const platform::Event& event, bool down);
    void ApplyKey(int code, bool down);
    void ApplyText(const std::string& utf8);
    void SetCursor(int x, int y);
    void SetCursorFromEvent(int x, int y);
    void TakeCursorFromWindow();
    void UpdateKeyboard();
    void UpdateMouse();

    std::array<ButtonState, kRecordCount> m_records;
    std::array<uint8_t, 256> m_keys{};
    std::array<WString, 256> m_keyText;
    int m_lastKeyDown = 0;
    // The newest press has not yet received its text.
    bool m_textExpected = false;
    std::vector<KeyPress> m_presses;
    int m_newestKey = 0;
    cInputQueue m_queue;
    cMouseState m_mouse;
    std::array<double, cMouseState::kButtons> m_pressTimes{};
    std::array<double, cMouseState::kButtons> m_releaseTimes{};
    bool m_mouseEvent = false;
    bool m_cursorFromWindow = false;  // no mouse event since the start or the reactivation
    bool m_active = true;
    InputVector m_mouseMovement;
    InputVector m_mousePosition;
    InputVector m_cursorPixels;
    bool m_anyChange = false;
    bool m_connected = false;
    int m_view[4] = {0, 0, 0, 0};
    int m_logical[2] = {0, 0};
};
