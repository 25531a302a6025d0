// The fan: a key lies behind running fans. The player drags the magnet ("magnit") through the
// gaps between the blades to the key ("key_parent"). Touching a blade anywhere on the way from
// one frame's place to the next (a quick flick passes through nothing) plays the error sound and
// slides the magnet back to its start, as letting go of the button or leaving the frame does;
// leaving the play area ("back") puts it back at once. Reaching the key catches it and wins.
// The fans' hum loops while the game is open.
#pragma once

#include <optional>
#include <vector>

#include "core/resources/resource_handle.h"
#include "game/minigames/minigame.h"
#include "graphics/math/bounding_box.h"
#include "graphics/math/matrix.h"
#include "sound/sound_resource.h"

class OrientedBox;

class cFanMinigame : public cMinigame {
public:
    static constexpr float kReturnSeconds = 0.3f;

    explicit cFanMinigame(cSceneObject* parent);

    void Show() override;
    void Hide() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    bool IsDragging() const { return m_dragging; }
    bool IsReturning() const { return m_returning; }

private:
    void StartReturn();
    void DragTo(const Ray& pickRay);
    // The part of the move after which the magnet first touches a blade; none when it touches
    // none.
    std::optional<float> FirstBladeContact(OrientedBox& magnet, const Vec3& move);
    bool IsMagnetHit();

    std::vector<cSceneObject*> m_blades;
    cSceneObject* m_magnet = nullptr;
    cSceneObject* m_key = nullptr;
    BoundingBox m_playArea;
    Matrix m_startPlacement = kIdentityMatrix;
    bool m_dragging = false;
    bool m_returning = false;
    Vec3 m_returnOffset;
    float m_returnTime = 0.0f;
    ResourceHandle<cSoundResource> m_vents;
};
