#include "game/players/player_input.h"

#include <cctype>

#include "graphics/graphics.h"
#include "scene/scene_manager.h"
#include "scene/window.h"

namespace player_input {

namespace {

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;
constexpr int kLeftShiftCode = 42;
// What each key of the standard US keyboard types, by key code from 0 (the keys of a row on a
// line), alone and with shift; '\0' where a key types nothing.
constexpr char kPlain[] =
    "\0\0"
    "1234567890-="
    "\0\0"
    "qwertyuiop[]"
    "\0\0"
    "asdfghjkl;'`"
    "\0"
    "\\zxcvbnm,./"
    "\0\0\0"
    " ";
constexpr char kShifted[] =
    "\0\0"
    "!@#$%^&*()_+"
    "\0\0"
    "QWERTYUIOP{}"
    "\0\0"
    "ASDFGHJKL:\"~"
    "\0"
    "|ZXCVBNM<>?"
    "\0\0\0"
    "\0";
constexpr int kTypingCodes = int(sizeof(kPlain)) - 1;
// CodeIn walks both tables with the length of kPlain, and one index must mean the same key in
// both.
static_assert(sizeof(kShifted) == sizeof(kPlain));

// 0 serves as "no key", which works because neither table types anything at code 0.
int CodeIn(const char* row, char c) {
    for (int code = 0; code < kTypingCodes && c != '\0'; ++code) {
        if (row[code] == c) return code;
    }
    return 0;
}

using EventQueue = std::deque<std::optional<platform::Event>>;

void PushKey(EventQueue& queue, platform::EventType type, int code) {
    platform::Event event;
    event.type = type;
    event.key = code;
    queue.push_back(event);
}

// Shift goes down and up in the frames of the key itself, so a shifted character takes no more
// frames than any other.
void PushStroke(EventQueue& queue, int code, const std::string& text, bool shift) {
    // For 'A' the queue gets shift down, key 30 down, the text "A", end of frame, key 30 up, shift
    // up, end of frame. Shift encloses the key, so it is held for the whole stroke.
    if (shift) PushKey(queue, platform::EventType::KeyDown, kLeftShiftCode);
    PushKey(queue, platform::EventType::KeyDown, code);
    if (!text.empty()) {
        platform::Event typed;
        typed.type = platform::EventType::TextInput;
        typed.text = text;
        queue.push_back(typed);
    }
    queue.push_back(std::nullopt);
    PushKey(queue, platform::EventType::KeyUp, code);
    if (shift) PushKey(queue, platform::EventType::KeyUp, kLeftShiftCode);
    queue.push_back(std::nullopt);
}

}  // namespace

KeyStroke KeyStrokeOf(char c) {
    // The plain table goes first: 'a' gives code 30 without shift, 'A' the same code with it, '!'
    // code 2 with it. A character in neither gives code 0 and no shift.
    if (const int code = CodeIn(kPlain, c)) return {code, false};
    const int code = CodeIn(kShifted, c);
    return {code, code != 0};
}

char CharacterOf(int code) {
    if (code < 0 || code >= kTypingCodes) return '\0';
    const char c = kPlain[code];
    // Punctuation is left out: code 2 gives '1', but code 12, the '-' key, gives '\0'.
    return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' ? c : '\0';
}

void SceneToWindow(float sceneX, float sceneY, int& x, int& y) {
    const platform::WindowArea area = cGraphics::Instance()->GetScreenAreaInWindow();
    x = area.x + int(sceneX * float(area.width) / kScreenWidth);
    // Turned over because scene y runs up and window y down: scene y 0 gives the area's lower end.
    y = area.y + int((kScreenHeight - sceneY) * float(area.height) / kScreenHeight);
}

bool IsShownInWorkingWindow(const cSceneObject& object) {
    bool inWorkingWindow = false;
    for (const cSceneObject* at = &object; at; at = at->GetParent()) {
        if (!at->IsVisible() && at->GetParent()) return false;
        const auto* window = dynamic_cast<const cWindow*>(at);
        if (window && !inWorkingWindow) {
            // Tested for the first window met on the way up, which may be the object itself;
            // windows beyond it need only be visible.
            if (window->GetState() != cWindow::kWorking) return false;
            inWorkingWindow = true;
        }
    }
    return inWorkingWindow;
}

bool IsNotBehindModal(const cSceneObject& object) {
    const cSceneObject* modal = cSceneManager::Instance()->GetModalObject();
    if (!modal) return true;
    for (const cSceneObject* at = &object; at; at = at->GetParent()) {
        // The walk starts at the object, so the modal object itself counts as not behind.
        if (at == modal) return true;
    }
    return false;
}

void PendingEvents::Frames(int count) {
    for (int i = 0; i < count; ++i) queue.push_back(std::nullopt);
}

void PendingEvents::Mouse(platform::EventType type, int x, int y, int button) {
    platform::Event event;
    event.type = type;
    event.button = button;
    event.x = x;
    event.y = y;
    // Worked out before mouseX and mouseY take the new position; a press or release in place gets
    // 0, 0.
    event.dx = x - mouseX;
    event.dy = y - mouseY;
    mouseX = x;
    mouseY = y;
    queue.push_back(event);
    queue.push_back(std::nullopt);
}

void PendingEvents::Click(int x, int y, int button) {
    Mouse(platform::EventType::MouseMotion, x, y, button);
    Mouse(platform::EventType::MouseButtonDown, x, y, button);
    Mouse(platform::EventType::MouseButtonUp, x, y, button);
}

void PendingEvents::Drag(int x, int y, int toX, int toY, int moves) {
    constexpr int kLeftButton = 0;
    Mouse(platform::EventType::MouseMotion, x, y, kLeftButton);
    Mouse(platform::EventType::MouseButtonDown, x, y, kLeftButton);
    for (int i = 1; i <= moves; ++i) {
        // Multiplying before dividing keeps rounding from adding up and makes the last move land
        // exactly: from 100 to 205 in 10 moves the first is at 110 and the tenth at 205.
        Mouse(platform::EventType::MouseMotion, x + (toX - x) * i / moves,
              y + (toY - y) * i / moves, kLeftButton);
    }
    Mouse(platform::EventType::MouseButtonUp, toX, toY, kLeftButton);
}

void PendingEvents::Key(int code, const std::string& text) {
    PushStroke(queue, code, text, false);
}

bool PendingEvents::Type(char c) {
    const KeyStroke stroke = KeyStrokeOf(c);
    // Returns before anything is queued, so the caller can report the character and carry on.
    if (stroke.code == 0) return false;
    PushStroke(queue, stroke.code, std::string(1, c), stroke.shift);
    return true;
}

}  // namespace player_input
