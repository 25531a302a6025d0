// The globe: animal pictures round a globe under a ruler that carries a nail. The player turns
// the globe by dragging it sideways, slides the ruler by dragging it up and down, and clicks
// the nail to prick the animal under it. Each right animal brings up a plate naming the next
// one; a prick beside the animal wanted sounds an error and shows the nail red for a moment.
// After the fifth right prick the globe opens and the game is won.
#pragma once

#include <array>

#include "game/minigames/minigame.h"
#include "game/minigames/minigame_hits.h"
#include "graphics/math/vec3.h"

class cGlobeMinigame : public cMinigame {
public:
    static constexpr int kAnimalCount = 8;
    static constexpr int kSteps = 5;
    // Cursor pixels per second of the globe's and the ruler's clips; the ruler's clip moves it
    // 300 px a second, so it keeps under the cursor that slides it.
    static constexpr float kTurnPixels = 300.0f;
    static constexpr float kRulerPixels = 300.0f;

    explicit cGlobeMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    // The globe's turn and the ruler's place (seconds of their clips), as the player sees them.
    float GetTurn() const { return m_turn; }
    float GetTurnLength() const { return m_turnLength; }
    float GetRulerPosition() const { return m_rulerPosition; }
    int GetStep() const { return m_step; }
    bool IsDone() const { return m_done; }

private:
    void Prick();
    bool IsOnTarget() const;
    void RunStep();
    void StartDrag(const Vec3& cursor);
    void Drag(const Vec3& cursor);
    static void PlayOn(cSceneObject* object, const char* motion);

    std::array<cSceneObject*, 4> m_plates{};
    cSceneObject* m_ruler = nullptr;
    cSceneObject* m_nail = nullptr;
    cSceneObject* m_globeTop = nullptr;
    cSceneObject* m_globeRoot = nullptr;
    std::array<cSceneObject*, kAnimalCount> m_animals{};
    cSceneObject* m_dragged = nullptr;
    Vec3 m_lastCursor;
    float m_turn = 0.0f;
    float m_turnLength = 0.0f;
    float m_rulerPosition = 0.0f;
    float m_rulerLength = 0.0f;
    int m_step = 0;
    int m_target = 0;
    bool m_done = false;
    bool m_opened = false;
    minigame_hits::cWrongTint m_wrong;
};
