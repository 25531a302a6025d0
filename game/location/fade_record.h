// One object fading in or out over half a second through its colour's alpha. A location runs
// its faders every frame and finishes them at once when it hides; a script that fades an
// object waits until the fader is gone.
#pragma once

#include <cstdint>

class cSceneObject;

struct FadeRecord {
    static constexpr float kLength = 0.5f;

    cSceneObject* object = nullptr;
    // 1 fades in, 0 fades out.
    int direction = 1;
    float timeLeft = 0.0f;
    // Tells this fader apart from later ones that may take its place in the location's list.
    uint64_t id = 0;

    // Makes the object visible (drawn only after its next update when it was hidden) at the
    // alpha the fade starts from.
    void Start(cSceneObject* target, int fadeDirection);
    // True once the fade has reached its end.
    bool Step(float dt);
    // Leaves the object as the fade ends: shown at full alpha, or hidden at alpha 0.
    void Finish();
};
