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
    m_presses.clear();
    m_mouseEvent = false;
    m_queue.BeginFrame();
    platform::Event event;
    while (m_queue.TakeNext(event)) Apply(event);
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

    m_newestKey = (m_lastKeyDown != 0 && m_keys[static_cast<size_t>(m_lastKeyDown)])
                      ? m_lastKeyDown
                      : 0;
}

void cInputManager::UpdateMouse() {
    ButtonState& mouse = m_records[kMouse];
    mouse.changed = m_mouseEvent;
    std::swap(mouse.current, mouse.previous);
    for (int i = 0; i < cMouseState::kButtons; ++i) {
        mouse.current[static_cast<size_t>(i)] = (m_mouse.Held(i) & kKeyDown) ? 1 : 0;
    }
    m_mouseMovement = {m_mouse.MotionX(), m_mouse.MotionY(), m_mouse.MotionZ()};
    if (m_mouse.WheelMoved()) mouse.changed = true;
    m_mouse.ResetMotion();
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
    out.clear();
    for (const KeyPress& press : m_presses) out += press.text;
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
        case EventType::MouseMotion:
        case EventType::MouseButtonDown:
        case EventType::MouseButtonUp:
        case EventType::MouseWheel:
            // While another window has the focus, presses and the mouse are not ours.
            if (!m_active) return;
            break;
        case EventType::KeyUp:
        case EventType::TextInput:
        case EventType::MouseEnter:
        case EventType::MouseLeave:
        case EventType::WindowMoved:
            break;
        default:
            return;
    }
    m_queue.Push(event);
}

void cInputManager::Apply(const platform::Event& event) {
    using platform::EventType;
    switch (event.type) {
        case EventType::KeyDown:
        case EventType::KeyUp:
            ApplyKey(event.key, event.type == EventType::KeyDown);
            return;
        case EventType::TextInput:
            ApplyText(event.text);
            return;
        case EventType::MouseEnter:
            m_mouse.SetInside(true);
            return;
        case EventType::MouseLeave:
            m_mouse.SetInside(false);
            return;
        case EventType::WindowMoved:
            // The cursor stays put on the screen while the window moves under it (going full
            // screen, for one): its place in the window changed without a mouse event.
            TakeCursorFromWindow();
            return;
        case EventType::MouseMotion:
            m_mouse.Move(event.dx, event.dy);
            SetCursorFromEvent(event.x, event.y);
            break;
        case EventType::MouseButtonDown:
        case EventType::MouseButtonUp:
            ApplyButton(event, event.type == EventType::MouseButtonDown);
            break;
        case EventType::MouseWheel:
            m_mouse.Wheel(event.wheel);
            break;
        default:
            return;
    }
    m_mouseEvent = true;
}

void cInputManager::ApplyButton(const platform::Event& event, bool down) {
    SetCursorFromEvent(event.x, event.y);
    if (event.button < 0 || event.button >= cMouseState::kButtons) return;
    const bool wasDown = m_mouse.Held(event.button) != 0;
    if (down) {
        m_mouse.ButtonDown(event.button);
    } else {
        m_mouse.ButtonUp(event.button);
    }
    // A press outside the window is no press, and a repeated state no change.
    if (wasDown == (m_mouse.Held(event.button) != 0)) return;
    (down ? m_pressTimes : m_releaseTimes)[ButtonSlot(event.button)] = event.time;
}

void cInputManager::ApplyKey(int code, bool down) {
    const size_t slot = static_cast<size_t>(code);
    if (!down) {
        m_keys[slot] = 0;
        return;
    }
    m_keys[slot] = kKeyDown;
    // Whatever this press types arrives right after it; a press that types nothing (a
    // modifier held) must not repeat the text of an earlier press.
    m_keyText[slot].clear();
    m_lastKeyDown = code;
    m_textExpected = true;
    m_presses.push_back({code, {}});
}

void cInputManager::ApplyText(const std::string& utf8) {
    // The text belongs to the key pressed just before it; text without a key (an input
    // method's composition) is not typed text here.
    if (m_lastKeyDown == 0 || !m_keys[static_cast<size_t>(m_lastKeyDown)]) return;
    WString text = Utf8ToWide(utf8);
    // The system's own repeats of a held key are not presses.
    if (m_textExpected) {
        if (m_presses.empty() || m_presses.back().code != m_lastKeyDown) {
            // Its press was shown by an earlier frame; the text still counts once.
            m_presses.push_back({m_lastKeyDown, {}});
        }
        m_presses.back().text += text;
    }
    m_textExpected = false;
    m_keyText[static_cast<size_t>(m_lastKeyDown)] = std::move(text);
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
    m_queue.Clear();
    m_keys.fill(0);
    m_lastKeyDown = 0;
    m_textExpected = false;
    m_mouse.Clear();
    m_mouseEvent = false;
}
