#include "core/input/input_manager.h"

#include <algorithm>
#include <utility>

#include "core/app/win32_application.h"
#include "core/delegate.h"
#include "core/strings.h"
#include "platform/events.h"

namespace {

constexpr uint8_t kKeyDown = 0x80;

// Pairs of key codes that count as one combined key, in the order of the combined record.
constexpr int kCombinedKeys[4][2] = {{28, 156}, {56, 184}, {29, 157}, {42, 54}};

bool DiffersFromPrevious(const ButtonState& state) {
    return !std::equal(state.current.begin(), state.current.begin() + state.count,
                       state.previous.begin());
}

}  // namespace

cInputManager::cInputManager() = default;

cInputManager::~cInputManager() {
    if (!m_connected) return;
    // The application outlives the input manager (it is created first), but look, not build.
    if (cWin32Application* app = cWin32Application::InstancePointer()) {
        app->SetInputHandler(nullptr);
        app->RemoveActivationListener(MakeDelegate(this, &cInputManager::OnActivate));
    }
}

bool cInputManager::Init(bool) {
    cWin32Application* app = cWin32Application::Instance();
    app->SetInputHandler([this](const platform::Event& event) { HandleEvent(event); });
    app->AddActivationListener(MakeDelegate(this, &cInputManager::OnActivate));
    m_connected = true;
    m_cursorFromWindow = true;
    TakeCursorFromWindow();
    return true;
}

// The cursor may have moved while no event reached us (before the first one, or while another
// window was active): ask where it is, every frame until a mouse event tells, as the window
// itself may still be moving into place.
void cInputManager::TakeCursorFromWindow() {
    cWin32Application* app = cWin32Application::InstancePointer();
    int x = 0, y = 0;
    if (app && app->GetCursorPosition(x, y)) SetCursor(x, y);
}

bool cInputManager::Update(float) {
    UpdateKeyboard();
    UpdateMouse();
    m_anyChange = std::any_of(m_records.begin(), m_records.end(),
                              [](const ButtonState& state) { return state.changed; });
    return true;
}

void cInputManager::UpdateKeyboard() {
    ButtonState& keyboard = m_records[kKeyboard];
    std::swap(keyboard.current, keyboard.previous);
    keyboard.current = m_keys;

    ButtonState& combined = m_records[kCombined];
    std::swap(combined.current, combined.previous);
    for (size_t i = 0; i < 4; ++i) {
        const auto [first, second] = kCombinedKeys[i];
        combined.current[i] = (m_keys[first] || m_keys[second]) ? 1 : 0;
    }
    keyboard.changed = DiffersFromPrevious(keyboard);
    combined.changed = DiffersFromPrevious(combined);
    combined.current[kAnyKey] =
        std::any_of(m_keys.begin(), m_keys.end(), [](uint8_t key) { return key != 0; }) ? 1 : 0;

    m_pressedText.swap(m_pendingPressedText);
    m_pendingPressedText.clear();
    m_newestKey = (m_lastKeyDown != 0 && m_keys[static_cast<size_t>(m_lastKeyDown)])
                      ? m_lastKeyDown
                      : 0;
    for (size_t slot = 0; slot < m_keys.size(); ++slot) {
        if (m_keyReleaseLate[slot]) m_keys[slot] = 0;
    }
    m_keyUnseen.fill(false);
    m_keyReleaseLate.fill(false);
}

void cInputManager::UpdateMouse() {
    ButtonState& mouse = m_records[kMouse];
    mouse.changed = m_mouseEvent;
    m_mouseEvent = false;
    std::swap(mouse.current, mouse.previous);
    for (int i = 0; i < cMouseLatch::kButtons; ++i) {
        mouse.current[static_cast<size_t>(i)] = (m_latch.Latched(i) & kKeyDown) ? 1 : 0;
    }
    m_mouseMovement = {m_latch.MotionX(), m_latch.MotionY(), m_latch.MotionZ()};
    if (m_latch.WheelMoved()) mouse.changed = true;
    m_latch.Reset();
    if (m_cursorFromWindow) TakeCursorFromWindow();
    m_mousePosition = m_cursorPixels;
    if (m_view[2] > 0 && m_view[3] > 0) {
        m_mousePosition.x = (m_cursorPixels.x - static_cast<float>(m_view[0])) *
                            static_cast<float>(m_logical[0]) / static_cast<float>(m_view[2]);
        m_mousePosition.y = (m_cursorPixels.y - static_cast<float>(m_view[1])) *
                            static_cast<float>(m_logical[1]) / static_cast<float>(m_view[3]);
    }
}

bool cInputManager::GetTypedText(WString& out) const {
    out.clear();
    const ButtonState& keyboard = m_records[kKeyboard];
    for (size_t code = 0; code < keyboard.current.size(); ++code) {
        if (keyboard.current[code]) out += m_keyText[code];
    }
    return !out.empty();
}

bool cInputManager::GetPressedText(WString& out) const {
    out = m_pressedText;
    return !out.empty();
}

void cInputManager::SetCursorMapping(int viewX, int viewY, int viewWidth, int viewHeight,
                                     int logicalWidth, int logicalHeight) {
    m_view[0] = viewX;
    m_view[1] = viewY;
    m_view[2] = viewWidth;
    m_view[3] = viewHeight;
    m_logical[0] = logicalWidth;
    m_logical[1] = logicalHeight;
}

void cInputManager::HandleEvent(const platform::Event& event) {
    using platform::EventType;
    switch (event.type) {
        case EventType::KeyDown:
            HandleKey(event.key, true);
            return;
        case EventType::KeyUp:
            HandleKey(event.key, false);
            return;
        case EventType::TextInput:
            // The text belongs to the key pressed just before it; text without a key (an
            // input method's composition) is not typed text here.
            if (m_lastKeyDown != 0 && m_keys[static_cast<size_t>(m_lastKeyDown)]) {
                WString text = Utf8ToWide(event.text);
                // The system's own repeats of a held key are not presses.
                if (m_textExpected) m_pendingPressedText += text;
                m_textExpected = false;
                m_keyText[static_cast<size_t>(m_lastKeyDown)] = std::move(text);
            }
            return;
        case EventType::MouseEnter:
            m_latch.SetInside(true);
            return;
        case EventType::MouseLeave:
            m_latch.SetInside(false);
            return;
        case EventType::WindowMoved:
            // The cursor stays put on the screen while the window moves under it (going full
            // screen, for one): its place in the window changed without a mouse event.
            TakeCursorFromWindow();
            return;
        default:
            break;
    }
    if (!m_active) return;
    switch (event.type) {
        case EventType::MouseMotion:
            m_latch.Move(event.dx, event.dy);
            SetCursorFromEvent(event.x, event.y);
            break;
        case EventType::MouseButtonDown:
            m_latch.ButtonDown(event.button);
            SetCursorFromEvent(event.x, event.y);
            break;
        case EventType::MouseButtonUp:
            m_latch.ButtonUp(event.button);
            SetCursorFromEvent(event.x, event.y);
            break;
        case EventType::MouseWheel:
            m_latch.Wheel(event.wheel);
            break;
        default:
            return;
    }
    m_mouseEvent = true;
}

void cInputManager::HandleKey(int code, bool down) {
    if (code <= 0 || code > 255) return;
    const size_t slot = static_cast<size_t>(code);
    if (down && m_active) {
        // A key that is down already is the system repeating it: no new press. One released
        // since the last frame and pressed again is a new press.
        if (m_keys[slot] && !m_keyReleaseLate[slot]) return;
        m_keyReleaseLate[slot] = false;
        m_keys[slot] = kKeyDown;
        m_keyUnseen[slot] = true;
        // Whatever this press types arrives right after it; a press that types nothing
        // (a modifier held) must not repeat the text of an earlier press.
        m_keyText[slot].clear();
        m_lastKeyDown = code;
        m_textExpected = true;
    } else if (!down && m_keyUnseen[slot]) {
        m_keyReleaseLate[slot] = true;
    } else if (!down) {
        m_keys[slot] = 0;
    }
}

void cInputManager::SetCursorFromEvent(int x, int y) {
    m_cursorFromWindow = false;
    SetCursor(x, y);
}

void cInputManager::SetCursor(int x, int y) {
    m_cursorPixels.x = static_cast<float>(x);
    m_cursorPixels.y = static_cast<float>(y);
}

void cInputManager::OnActivate(bool active) {
    m_active = active;
    if (active) {
        m_cursorFromWindow = true;
        TakeCursorFromWindow();
        return;
    }
    // Releases that happen while another window has the focus never reach us.
    m_keys.fill(0);
    m_keyUnseen.fill(false);
    m_keyReleaseLate.fill(false);
    m_lastKeyDown = 0;
    m_textExpected = false;
    m_latch.Clear();
    m_mouseEvent = false;
}
