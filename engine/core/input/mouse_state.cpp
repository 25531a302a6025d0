/*
 * Sums motion and wheel turns between resets and tracks held buttons, with m_inside deciding
 * whether presses, moves and wheel turns count.
 */
#include "core/input/mouse_state.h"

namespace {

constexpr uint8_t kDown = 0x80;
constexpr float kWheelUnitsPerNotch = 120.0f;

}  // namespace

void cMouseState::ButtonDown(int button) {
    if (!IsButton(button) || !m_inside) return;
    m_held[static_cast<size_t>(button)] = kDown;
}

// Needs no m_inside check: leaving the window has already zeroed every held button, so a release
// outside changes nothing.
void cMouseState::ButtonUp(int button) {
    if (!IsButton(button)) return;
    m_held[static_cast<size_t>(button)] = 0;
}

void cMouseState::Move(int dx, int dy) {
    if (!m_inside) return;
    m_motionX += static_cast<float>(dx);
    m_motionY += static_cast<float>(dy);
}

void cMouseState::Wheel(int notches) {
    if (!m_inside) return;
    m_motionZ += static_cast<float>(notches) * kWheelUnitsPerNotch;
    m_wheelMoved = true;
}

void cMouseState::SetInside(bool inside) {
    m_inside = inside;
    if (!inside) m_held.fill(0);
}

// m_inside is kept, so after a clear with the cursor outside, presses stay ignored until
// SetInside(true).
void cMouseState::Clear() {
    m_held.fill(0);
    ResetMotion();
}

void cMouseState::ResetMotion() {
    m_motionX = m_motionY = m_motionZ = 0.0f;
    m_wheelMoved = false;
}
