#include "game/players/player_input.h"

#include <cctype>

#include "graphics/graphics.h"
#include "scene/scene_manager.h"
#include "scene/window.h"

namespace player_input {

namespace {

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;
constexpr int kSpaceCode = 57;
constexpr int kFirstLetterCode = 16;
// The codes from 16 on, row by row; '\0' where a code types no letter.
constexpr char kLetterRows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
constexpr int kLetterCodes = int(sizeof(kLetterRows)) - 1;

}  // namespace

int KeyCodeOf(char c) {
    const char lower = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == ' ') return kSpaceCode;
    if (lower >= '1' && lower <= '9') return 2 + (lower - '1');
    if (lower == '0') return 11;
    for (int i = 0; i < kLetterCodes; ++i) {
        if (kLetterRows[i] == lower && lower != '\0') return kFirstLetterCode + i;
    }
    return 0;
}

char CharacterOf(int code) {
    if (code >= 2 && code <= 10) return char('1' + code - 2);
    if (code == 11) return '0';
    if (code == kSpaceCode) return ' ';
    const int index = code - kFirstLetterCode;
    return index >= 0 && index < kLetterCodes ? kLetterRows[index] : '\0';
}

void SceneToWindow(float sceneX, float sceneY, int& x, int& y) {
    const platform::WindowArea area = cGraphics::Instance()->GetScreenAreaInWindow();
    x = area.x + int(sceneX * float(area.width) / kScreenWidth);
    y = area.y + int((kScreenHeight - sceneY) * float(area.height) / kScreenHeight);
}

bool IsShownInWorkingWindow(const cSceneObject& object) {
    bool inWorkingWindow = false;
    for (const cSceneObject* at = &object; at; at = at->GetParent()) {
        if (!at->IsVisible() && at->GetParent()) return false;
        const auto* window = dynamic_cast<const cWindow*>(at);
        if (window && !inWorkingWindow) {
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
        Mouse(platform::EventType::MouseMotion, x + (toX - x) * i / moves,
              y + (toY - y) * i / moves, kLeftButton);
    }
    Mouse(platform::EventType::MouseButtonUp, toX, toY, kLeftButton);
}

void PendingEvents::Key(int code, const std::string& text) {
    platform::Event down;
    down.type = platform::EventType::KeyDown;
    down.key = code;
    queue.push_back(down);
    if (!text.empty()) {
        platform::Event typed;
        typed.type = platform::EventType::TextInput;
        typed.text = text;
        queue.push_back(typed);
    }
    queue.push_back(std::nullopt);
    platform::Event up;
    up.type = platform::EventType::KeyUp;
    up.key = code;
    queue.push_back(up);
    queue.push_back(std::nullopt);
}

}  // namespace player_input
