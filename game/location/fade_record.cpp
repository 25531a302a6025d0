/*
 * Derives a linear alpha from the time left and writes it to the object's colour: Start sets the
 * first value, Step moves it and reports the end, Finish settles visibility.
 */
#include "game/location/fade_record.h"

#include <algorithm>

#include "scene/scene_object.h"

namespace {

void SetAlpha(cSceneObject* object, float alpha) {
    object->SetColor(Color{alpha, 1.0f, 1.0f, 1.0f});
}

}  // namespace

void FadeRecord::Start(cSceneObject* target, int fadeDirection) {
    object = target;
    direction = fadeDirection;
    timeLeft = kLength;
    if (!object) return;
    if (!object->IsVisible()) object->SetSkipDrawOnce(true);
    object->SetVisible(true);
    SetAlpha(object, direction == 1 ? 0.0f : 1.0f);
}

bool FadeRecord::Step(float dt) {
    timeLeft -= dt;
    // Doubling the time left maps 0.5 s to 1 and 0 s to 0, so 0.25 s left gives 0.5.
    const float a = std::clamp(2.0f * timeLeft, 0.0f, 1.0f);
    if (object) SetAlpha(object, direction == 1 ? 1.0f - a : a);
    return a <= 0.0f;
}

void FadeRecord::Finish() {
    if (!object) return;
    object->SetVisible(direction == 1);
    SetAlpha(object, direction == 1 ? 1.0f : 0.0f);
}
