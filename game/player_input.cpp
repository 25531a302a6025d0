/*
 * Maps characters to key codes and back through one letter table plus special cases for digits and
 * space, converts scene points to window pixels, and walks up an object's parents to tell whether
 * it can be reached by a click.
 */
#include "game/player_input.h"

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
// Leaves out the terminator; the '\0' gaps inside the table still count, since the index gives the
// code: 'a' is at index 14, so its code is 30.
constexpr int kLetterCodes = int(sizeof(kLetterRows)) - 1;

}  // namespace

int KeyCodeOf(char c) {
    const char lower = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == ' ') return kSpaceCode;
    // '1' to '9' have codes 2 to 10, and '0' follows '9' at 11.
    if (lower >= '1' && lower <= '9') return 2 + (lower - '1');
    if (lower == '0') return 11;
    for (int i = 0; i < kLetterCodes; ++i) {
        // Without the test for '\0' a null character would match the first gap in the table.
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
    // Scene y runs up and window y down, so scene y 768 lands on the area's top row.
    y = area.y + int((kScreenHeight - sceneY) * float(area.height) / kScreenHeight);
}

bool IsShownInWorkingWindow(const cSceneObject& object) {
    bool inWorkingWindow = false;
    for (const cSceneObject* at = &object; at; at = at->GetParent()) {
        // The root has no parent and its own visibility is not tested.
        if (!at->IsVisible() && at->GetParent()) return false;
        const auto* window = dynamic_cast<const cWindow*>(at);
        // The nearest window decides; the state of windows further out does not matter.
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

}  // namespace player_input
