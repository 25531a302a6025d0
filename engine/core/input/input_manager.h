// The keyboard and mouse as the game reads them: once per frame a snapshot of every key and
// button in this frame and the previous one (a fresh press is down now and up before), the
// combined keys, the mouse motion and the cursor in the logical screen, and typed text (by the
// keys held, and by the presses of the frame, so that overlapping presses lose nothing).
// Fed with the window's events on the main thread; everything here is main-thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/input/mouse_latch.h"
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
    // The characters typed by the key presses since the previous frame, each press once and in
    // the order pressed, also when the key is up again or other keys are held; false when none.
    bool GetPressedText(WString& out) const;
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
    void HandleKey(int code, bool down);
    void SetCursor(int x, int y);
    void SetCursorFromEvent(int x, int y);
    void TakeCursorFromWindow();
    void UpdateKeyboard();
    void UpdateMouse();

    std::array<ButtonState, kRecordCount> m_records;
    std::array<uint8_t, 256> m_keys{};
    // Went down since the last frame; released before a frame saw it (a quick tap on a slow
    // frame), so it stays down for one frame as a click between two frames does.
    std::array<bool, 256> m_keyUnseen{};
    std::array<bool, 256> m_keyReleaseLate{};
    std::array<WString, 256> m_keyText;
    int m_lastKeyDown = 0;
    // The newest press has not yet received its text.
    bool m_textExpected = false;
    WString m_pendingPressedText;
    WString m_pressedText;
    int m_newestKey = 0;
    cMouseLatch m_latch;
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
