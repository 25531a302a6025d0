// Small scene helpers the games share: hit tests of an object's own visual against the pick
// ray, the camera clip to an object's box, and showing or hiding without a stale frame (a
// key's pressed look is the key hidden over its pressed picture), and the red a wrong move
// leaves on a piece for a moment.
#pragma once

#include "graphics/math/color.h"
#include "graphics/math/vec3.h"

class cCameraObject;
class cSceneObject;

namespace minigame_hits {

// The object's own visual meets the scene manager's pick ray (taken into its local space);
// false for a missing object, one without a visual or one whose world cannot be inverted.
bool IsHit(cSceneObject* object);

// The camera draws only inside the object's box (its local bounds in world space, z 0..1);
// nothing changes for a missing object.
void ClipTo(cCameraObject* camera, const cSceneObject* object);

// The middle of the object's box in world space (its origin without a visual).
Vec3 WorldCentre(const cSceneObject* object);

// Visible from the next frame on (no frame drawn from a stale pose), or hidden.
void ShowObject(cSceneObject* object);
void HideObject(cSceneObject* object);

// One piece at a time stands red after a wrong move and takes back its own colour when the
// moment is over or an earlier end is asked for (a new move, the game shown again). The
// moment is long enough to be seen however slow the frames, and counts from the first frame
// that shows the red, not from the update of the frame that made it.
class cWrongTint {
public:
    static constexpr float kSeconds = 1.0f;
    static constexpr Color kRed{1.0f, 1.0f, 0.35f, 0.3f};

    void Start(cSceneObject* object);
    void Update(float dt);
    void End();
    // The object shown red, null once its time is up.
    cSceneObject* Object() const { return m_object; }

private:
    cSceneObject* m_object = nullptr;
    Color m_own;
    float m_left = 0.0f;
    bool m_shown = false;
};

}  // namespace minigame_hits
