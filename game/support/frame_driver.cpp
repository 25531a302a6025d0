/*
 * Steps the game frame by frame without a clock: the run methods decide when to stop, and Step
 * keeps one order of sound drops, update, game time and observer round each frame.
 */
#include "game/support/frame_driver.h"

#include "core/input/input_manager.h"
#include "game/game_core.h"
#include "scene/cursor_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_player.h"

cFrameDriver::cFrameDriver(SoundDrop drop) : m_drop(drop) {}

// The game object drops finished sounds at the end of its own update.
cFrameDriver::cFrameDriver(cGameCore& game)
    : m_drop(SoundDrop::kNever), m_update([&game](float dt) { game.Update(dt); }) {}

// An empty function counts as none, and Update then runs the scene's own frame.
cFrameDriver::cFrameDriver(std::function<void(float)> update)
    : m_drop(SoundDrop::kNever), m_update(std::move(update)) {}

void cFrameDriver::Step(float dt) {
    if (m_drop == SoundDrop::kFirst) cSoundPlayer::Instance()->DropFinished();
    Update(dt);
    m_time += dt;
    if (m_observer) m_observer();
    if (m_drop == SoundDrop::kLast) cSoundPlayer::Instance()->DropFinished();
}

void cFrameDriver::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) Step();
}

bool cFrameDriver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame.
    for (float t = 0.0f; t <= seconds; t += kFrame) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void cFrameDriver::RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) Step();
}

void cFrameDriver::RunWholeFrames(float seconds) {
    // For 0.3 s the bound is 0.2999: after 17 frames t is about 0.2833 and an 18th runs, then t is
    // about 0.3 and the loop ends.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) Step();
}

void cFrameDriver::Update(float dt) {
    if (m_update) {
        m_update(dt);
        return;
    }
    cInputManager::Instance()->Update(dt);
    cSceneManager::Instance()->ProcessInput();
    cSceneManager::Instance()->Update(dt);
    cCursorManager::Instance()->Update(dt);
}
