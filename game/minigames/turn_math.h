// Helpers of the games that are turned by dragging (dials, pins, a globe).
#pragma once

// Wraps a position into 0..length: past the end it continues from the start, below the start
// it continues back from the end. A length of 0 or less (a missing clip) gives 0.
float WrapTurn(float value, float length);
