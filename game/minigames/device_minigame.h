// The machine: its parts lie scattered and turned on the table. A left click picks a part up,
// a right click turns the part in hand by 30 degrees, the next left click puts it down; put
// down near its place and turned nearly right, or half round, it snaps in the right way round
// and stays. All parts in: won.
// Each part's outline ("place_<n>") lights while the part in hand would snap into it, and its
// mark ("place_<n>/mark", the outline's edge and dot) is drawn over the part in hand while the
// place is free; a part put down on an outline where it does not fit (its own, not close or
// straight enough, or another part's) is answered by the error sound and shows red.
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
    // Put down at `current`, a part whose place is `home` snaps in: close to it, its x axis at
    // nearly the angle to the y axis that it makes there. A part whose home x axis runs along
    // x therefore fits turned half round as well; it is then shown as at home.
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
    // The free places' marks stand over the part in hand while one is carried.
    void ShowMarks();
    bool IsOverAnOutline() const;
    void AnswerMisfit(cSceneObject* part);

    std::vector<cSceneObject*> m_parts;
    std::vector<cSceneObject*> m_outlines;
    std::vector<cSceneObject*> m_marks;  // one per outline, null where it has none
    std::vector<Matrix> m_homes;
    std::vector<bool> m_placed;
    cSceneObject* m_background = nullptr;
    float m_liftedZ = 0.0f;
    float m_restZ = 0.0f;
    cSceneObject* m_held = nullptr;
    minigame_hits::cWrongTint m_wrongTint;
};
