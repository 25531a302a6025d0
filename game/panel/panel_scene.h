// What the game panel and its parts share about the screen they lay out on and the scene
// objects they drive: the screen's size, the cursor on it, clips, places and showing. Main
// thread only.
#pragma once

#include <string>

#include "graphics/math/color.h"
#include "graphics/math/vec3.h"

class cSceneObject;

namespace panel_scene {

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The scene manager's pick-ray origin, kept on the screen.
Vec3 CursorPosition();
// The motion and the animation of that name together.
void PlayClip(cSceneObject& object, const std::string& name);
void SetWorldTranslation(cSceneObject& object, const Vec3& at);
// A hidden object skips its first draw, which would show it before its clip has placed it.
void ShowObject(cSceneObject* object);

}  // namespace panel_scene
