#include "core/input/mouse_latch.h"

namespace {

constexpr uint8_t kDown = 0x80;
constexpr float kWheelUnitsPerNotch = 120.0f;

}  // namespace

void cMouseLatch::ButtonDown(int button) {
    if (!IsButton(button) || !m_inside) return;
    m_latched[static_cast<size_t>(button)] = kDown;
    m_held[static_cast<size_t>(button)] = kDown;
    m_pressedSinceReset[static_cast<size_t>(button)] = true;
}

void cMouseLatch::ButtonUp(int button) {
    if (!IsButton(button)) return;
    const size_t slot = static_cast<size_t>(button);
    m_held[slot] = 0;
    // A latch carried over from the last frame only stood for the hold that just ended; a
    // press since the last frame stays latched so that a short click is not lost.
    if (!m_pressedSinceReset[slot]) m_latched[slot] = 0;
}

void cMouseLatch::Move(int dx, int dy) {
    if (!m_inside) return;
    m_motionX += static_cast<float>(dx);
    m_motionY += static_cast<float>(dy);
}

void cMouseLatch::Wheel(int notches) {
    if (!m_inside) return;
    m_motionZ += static_cast<float>(notches) * kWheelUnitsPerNotch;
    m_wheelMoved = true;
}

void cMouseLatch::SetInside(bool inside) {
    m_inside = inside;
    if (!inside) m_held.fill(0);
}

void cMouseLatch::Clear() {
    m_latched.fill(0);
    m_held.fill(0);
    m_pressedSinceReset.fill(false);
    m_motionX = m_motionY = m_motionZ = 0.0f;
    m_wheelMoved = false;
}

void cMouseLatch::Reset() {
    // Cleared whether or not the cursor is inside: a latch kept while outside would show a
    // button held down and the same motion again in every frame until the cursor returns.
    // Held buttons were forgotten when the cursor left, so only buttons held inside return.
    m_latched = m_held;
    m_pressedSinceReset.fill(false);
    m_motionX = m_motionY = m_motionZ = 0.0f;
    m_wheelMoved = false;
}
