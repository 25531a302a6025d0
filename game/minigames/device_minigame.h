// The machine: its parts lie scattered and turned on the table. A left click picks a part up,
// a right click turns the part in hand by 30 degrees, the next left click puts it down; put
// down near its place and turned nearly right, it snaps in and stays. All parts in: won.
// Each part's outline ("place_<n>") lights while the part in hand would snap into it; a part
// put down on an outline where it does not fit (its own, not close or straight enough, or
// another part's) is answered by the error sound and shows red for a moment.
#pragma once

#include <vector>

#include "game/minigames/minigame.h"
#include "game/minigames/minigame_hits.h"
#include "graphics/math/matrix.h"

class cDeviceMinigame : public cMinigame {
public:
    static constexpr float kSnapDistance = 10.0f;
    static constexpr float kSnapAngle = 30.0f;
    static constexpr float kTurnDegrees = 30.0f;

    explicit cDeviceMinigame(cSceneObject* parent);

    void Show() override;
    void Update(float dt) override;
    bool ProcessInput() override;

    // The angle in degrees (0..180) between the matrix's x axis and the world y axis; a
    // matrix without an x axis counts as 90.
    static float AngleOf(const Matrix& m);
    // The angle in degrees (0..180) between the two matrices' x axes; 90 when either has none.
    static float TurnBetween(const Matrix& a, const Matrix& b);
    // Put down at `current`, a part whose place is `home` snaps in: close to it and turned
    // nearly as it is there, not its mirror image (a part turned half round points the
    // other way, even where its x axis makes the same angle with the y axis).
    static bool Fits(const Matrix& home, const Matrix& current);

    cSceneObject* GetHeldPart() const { return m_held; }
    // The part shown red for a put down on an outline where it does not fit, or null.
    cSceneObject* GetWrongPart() const { return m_wrongTint.Object(); }
    bool IsPlaced(size_t part) const { return part < m_placed.size() && m_placed[part]; }

private:
    void Scatter(size_t part);
    void PutDown();
    void PickUp();
    size_t IndexOf(const cSceneObject* part) const;
    // The part's outline, or null when the scene has none for it.
    cSceneObject* OutlineOf(const cSceneObject* part) const;
    // Only `lit` (or none) shows the fitting look.
    void LightOutline(const cSceneObject* lit);
    bool IsOverAnOutline() const;
    void AnswerMisfit(cSceneObject* part);

    std::vector<cSceneObject*> m_parts;
    std::vector<cSceneObject*> m_outlines;
    std::vector<Matrix> m_homes;
    std::vector<bool> m_placed;
    cSceneObject* m_background = nullptr;
    float m_liftedZ = 0.0f;
    float m_restZ = 0.0f;
    cSceneObject* m_held = nullptr;
    minigame_hits::cWrongTint m_wrongTint;
};
