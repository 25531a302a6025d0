// The base of every puzzle: a window with its own scene (named like the game), its own camera
// and a frame ("border" with "close", "skip" and "description") drawn over the content, with
// a "backdrop" behind the content that the game camera's clip does not cut. It opens modal,
// fills its skip button over the scene's "fill" clip, closes on a click outside the frame
// (after a short input lock), and closes itself once solved and the victory effect is idle.
// The result the location script branches on is "win" or empty.
// Games are built hidden (on the location loader's thread, detached) and run on the main
// thread.
#pragma once

#include <map>
#include <string>

#include "core/resources/resource_handle.h"
#include "graphics/math/bounding_box.h"
#include "scene/window.h"
#include "sound/sound_resource.h"

class cCameraObject;

class cMinigame : public cWindow {
public:
    // The time outside clicks are ignored after opening.
    static constexpr float kInputLockSeconds = 0.4f;
    // The cheat-mode key that solves the game at once (F3).
    static constexpr int kKeySolve = 0x3D;
    // The world translation the `game` command gives every game, and the camera's depth.
    static constexpr float kGameDepth = -500.0f;
    static constexpr float kCameraDepth = -1500.0f;

    cMinigame(const std::string& name, cSceneObject* parent);

    // Keeps the pick ray of the camera the game is met with: the frame is hit with it.
    void PreInput() override;
    void CollectDrawables(cDrawList& list, const cCamera*& camera) override;
    void Update(float dt) override;
    void Show() override;
    void Hide() override;
    // Only once the game has faded out does the objective line come back: it is not drawn
    // over the frame that fades.
    void OnClosed() override;

    // "win" or empty; read by the `game` command once the game has become invisible.
    const std::string& GetResult() const { return m_result; }
    bool IsSolved() const { return m_solved; }
    bool IsClosing() const { return m_closing; }
    bool IsFillComplete() const { return m_fillComplete; }

    void OnCloseClicked(cSceneObject* sender);
    void OnSkipClicked(cSceneObject* sender);
    // Starts the location's "need_code" dialogue and keeps the game out of input until it is
    // over; arg is not used.
    void ShowNeedCodePhrase(const std::string& locationName, const std::string& arg);

    // Plays the keyed sound and returns its length in seconds (0 when nothing was started:
    // no such sound, or restart false while it is heard). "victory" also sets the result to
    // "win" and shows the victory effect, with or without a sound.
    float PlaySound(const std::string& key, bool loop, bool restart);
    void FadeOutSound(const std::string& key, float seconds);
    bool IsSoundPlaying(const std::string& key) const;

protected:
    // The puzzle is solved; the game closes itself victoryDelay seconds later.
    void SetSolved(float victoryDelay);
    // The same for a puzzle that plays no victory sound: the victory effect still says
    // "Well done!", and the game closes once it is over, at least victoryDelay seconds later.
    void SetSolvedQuietly(float victoryDelay);
    // The sound map entry key holds the sound resource of that name (empty when missing).
    void AddSound(const std::string& key, const std::string& soundName);

    // The object at the slash path below the game; a missing one is logged with the game's
    // name, and the caller leaves out what it would have done.
    cSceneObject* FindPart(const std::string& path) const;
    // A clip of the game's own plays: of any part but the frame, whose skip button pulses once
    // it is ready and must not hold up a move.
    bool IsPlayingClip();
    cCameraObject* GetCamera() const { return m_camera; }
    cSceneObject* GetBorder() const { return m_border; }
    const BoundingBox& GetFrameBox() const { return m_frameBox; }
    void SetFrameBox(const BoundingBox& box) { m_frameBox = box; }
    void SetHasBorder(bool hasBorder) { m_hasBorder = hasBorder; }

private:
    void UpdateNeedCodeReturn();
    void UpdateFill(float dt);
    void UpdateCheatKey();
    void UpdateOutsideClick();
    void UpdateVictory(float dt);
    // The result becomes "win" and the victory effect shows.
    void ShowVictory();
    bool IsCloseButtonHit();

    float m_fillTime = 0.0f;
    float m_fillLength = 0.0f;
    bool m_fillComplete = false;
    cCameraObject* m_camera = nullptr;
    std::string m_result;
    bool m_solved = false;
    bool m_hasBorder = false;
    float m_victoryDelay = 0.0f;
    BoundingBox m_frameBox;
    cSceneObject* m_border = nullptr;
    cSceneObject* m_backdrop = nullptr;
    cSceneObject* m_closeButton = nullptr;
    Ray m_outerPickRay;
    float m_inputLock = 0.0f;
    bool m_closing = false;
    std::map<std::string, ResourceHandle<cSoundResource>> m_sounds;
};
