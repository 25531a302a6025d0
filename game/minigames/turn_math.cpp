/*
 * Folds a finite position into 0..length: with length 10, 23 gives 3 and -3 gives 7.
 */
#include "game/minigames/turn_math.h"

#include <cmath>

float WrapTurn(float value, float length) {
    // The negated comparison also catches a length that is not a number.
    if (!(length > 0.0f) || !std::isfinite(value)) return 0.0f;
    if (value > length) return std::fmod(value, length);
    if (value < 0.0f) return length - std::fmod(-value, length);
    return value;
}
