// A cursor dragged round a dial, a pin or a knob. The turn is measured where the pick ray meets
// the dial's plane, round the dial's centre as the dial stands when the drag starts (after its
// game has been placed), so that moving straight out from the centre turns nothing and one
// circle of the cursor round the centre is one turn, whatever its radius.
#pragma once

#include "graphics/math/ray.h"
#include "graphics/math/vec3.h"

class cSceneObject;

class cDialGrip {
public:
    // Takes hold of the dial where the pick ray meets its plane: the centre of its world box
    // and its world z axis. False (and nothing held) when the ray runs along the plane.
    bool Take(const cSceneObject& dial, const Ray& pickRay);
    // The fraction of a turn the cursor went round the centre since Take or the previous call:
    // positive clockwise on the screen (scene y up), within -0.5..0.5. 0 when nothing is held,
    // the cursor stayed on its line from the centre, or it stands on the centre itself (where
    // no direction is defined: the next move is measured from wherever it goes).
    float Follow(const Ray& pickRay);

private:
    // Where the pick ray meets the dial's plane; false when it runs along the plane.
    bool PlanePoint(const Ray& pickRay, Vec3& out) const;

    bool m_held = false;
    Vec3 m_centre;
    Vec3 m_axis{0.0f, 0.0f, 1.0f};
    Vec3 m_last;
};
