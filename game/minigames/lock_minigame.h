// Picking a lock: the player turns the pin ("shpilka") by dragging around its centre, then
// clicks the lock (or the lever, "lock_lever", that pushes the pin in) to try the pin's
// position. Every opening hides a new sweet spot on the pin's circle; the closer the try, the
// further the lock turns. Within 0.05 of it the lock turns a quarter and opens; further off it
// turns part of the way (or not at all), shakes and turns back.
#pragma once

#include "core/resources/resource_handle.h"
#include "game/minigames/dial_grip.h"
#include "game/minigames/minigame.h"
#include "sound/sound_resource.h"

class cLockMinigame : public cMinigame {
public:
    enum TryState { kIdle = 0, kTurning = 1, kShaking = 2, kTurningBack = 3, kOpening = 4 };

    // A try this close to the sweet spot (around the circle) turns the lock at all...
    static constexpr float kReach = 0.15f;
    // ...and this close opens it.
    static constexpr float kOpenDistance = 0.05f;
    // The winning turn: a quarter of the lock's clip.
    static constexpr float kOpenTurn = 0.25f;
    // The drag sound stops once the pin has stood still this long.
    static constexpr float kSoundHold = 0.2f;

    explicit cLockMinigame(cSceneObject* parent);

    void Show() override;
    void Hide() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    // The distance of two positions on the pin's circle (fractions of a turn).
    static float CircularDistance(float a, float b);
    // What a try at that distance from the sweet spot leads to: kOpening, kTurning or
    // kShaking.
    static TryState TryOutcome(float distance);

    // The pin's position as a fraction of a turn, as the player sees it.
    float GetRotation() const { return m_rotation; }
    int GetTryState() const { return m_tryState; }
    bool IsDragging() const { return m_dragging; }

private:
    void DragPin(const Ray& pickRay);
    void Try();
    float LockTurn();
    void UpdateTry();

    cSceneObject* m_pin = nullptr;
    cSceneObject* m_lock = nullptr;
    cSceneObject* m_lever = nullptr;
    cDialGrip m_grip;
    bool m_dragging = false;
    float m_rotation = 0.0f;
    float m_sweetSpot = 0.0f;
    int m_tryState = kIdle;
    float m_soundTimer = 0.0f;
    float m_quality = 0.0f;
    ResourceHandle<cSoundResource> m_rotateSound;
};
