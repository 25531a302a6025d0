// Helpers of the games that are turned by dragging around a centre (dials, pins, a globe).
#pragma once

#include "graphics/math/vec3.h"

// Wraps a position into 0..length: past the end it continues from the start, below the start
// it continues back from the end. A length of 0 or less (a missing clip) gives 0.
float WrapTurn(float value, float length);

// The angle in radians from `from` to `to`, both taken from the centre of the turn: positive
// when the cursor goes round clockwise on the screen (y up), negative anticlockwise, 0 when
// either vector is (nearly) zero. The cosine is clamped, so rounding never makes it NaN.
float SignedTurnAngle(const Vec3& from, const Vec3& to);
