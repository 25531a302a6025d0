// The periscope: five buttons steer a marker ("esb") one cell at a time over a hidden grid of
// 8 rows and 6 columns, along a fixed route from the start cell to its end. A step off the
// route shows red and must be undone by stepping back; the centre button brings the marker
// home to the start. Reaching the route's last cell along the route wins.
#pragma once

#include <utility>
#include <vector>

#include "game/minigames/minigame.h"
#include "graphics/math/matrix.h"

class cPeriscopeMinigame : public cMinigame {
public:
    static constexpr int kRows = 8;
    static constexpr int kColumns = 6;
    // Seconds of centring per unit of distance.
    static constexpr float kCentringPerUnit = 0.0005f;

    explicit cPeriscopeMinigame(cSceneObject* parent);

    void Show() override;
    void Update(float dt) override;

    void OnLeft(cSceneObject* sender);
    void OnRight(cSceneObject* sender);
    void OnUp(cSceneObject* sender);
    void OnDown(cSceneObject* sender);
    void OnCenter(cSceneObject* sender);

    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }
    int GetStepIndex() const { return m_step; }
    bool IsOffRoute() const { return m_offRoute; }
    bool IsMoving() const { return m_moving; }
    bool IsCentring() const { return m_centring; }

private:
    using Cell = std::pair<int, int>;  // row, column

    void Move(int rowStep, int columnStep, const char* clip);
    void CheckStep();
    void PlaySignal(const char* clip);
    void PlaceAtStart();

    std::vector<Cell> m_route;
    int m_step = 0;
    cSceneObject* m_marker = nullptr;
    Matrix m_startMatrix = kIdentityMatrix;
    cSceneObject* m_window = nullptr;
    bool m_moving = false;
    bool m_centring = false;
    Vec3 m_centringDelta;
    float m_centringLeft = 0.0f;
    float m_centringTotal = 0.0f;
    int m_row = 0;
    int m_column = 0;
    bool m_offRoute = false;
};
