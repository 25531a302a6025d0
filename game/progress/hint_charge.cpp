/*
 * Clamps each change: 0.99 plus one second's 0.02 gives 1.
 */
#include "game/progress/hint_charge.h"

#include <algorithm>
#include <cmath>

void cHintCharge::Advance(float dt) {
    m_value = std::clamp(m_value + kRate * dt, 0.0f, 1.0f);
}

void cHintCharge::Restore(float value) {
    // clamp would let NaN through, so it is tested first.
    m_value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}
