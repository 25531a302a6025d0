// The six planes of a view volume, taken from a view x projection matrix. The planes are not
// normalised: only the sign of a point's plane value says on which side it lies.
#pragma once

#include "graphics/math/matrix.h"
#include "graphics/math/plane.h"

struct Frustum {
    enum Side { kLeft, kRight, kTop, kBottom, kFar, kNear, kSideCount };

    Plane planes[kSideCount];

    // Every plane's positive side faces into the volume.
    void FromMatrix(const Matrix& m);
};
