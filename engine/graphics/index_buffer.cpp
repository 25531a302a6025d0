/*
 * Indices are 16 bits, so each count is doubled into bytes for the device. Append and SetIndices
 * both go through Resize, then Lock, copy and Unlock, and the used count bounds what can be
 * locked.
 */
#include "graphics/index_buffer.h"

#include <algorithm>
#include <cstring>

#include "graphics/graphics.h"
#include "platform/render_device.h"

void cIndexBuffer::SetCapacity(unsigned n) {
    if (n == m_capacity) return;
    std::shared_ptr<platform::DeviceBuffer> old = std::move(m_buffer);
    m_capacity = n;
    // The used count is cut first, so the copy below cannot run past a smaller new buffer.
    m_used = std::min(m_used, n);
    platform::RenderDevice* device = GraphicsDevice();
    if (n == 0 || device == nullptr) return;
    m_buffer = device->CreateIndexBuffer(n * 2, platform::kUsageWriteOnly, platform::Pool::Managed);
    if (!old || !m_buffer || m_used == 0) return;
    platform::CopyBufferPrefix(*old, *m_buffer, m_used * 2);
}

void cIndexBuffer::Resize(unsigned n) {
    if (n == m_used) return;
    // Growth comes before m_used changes, so only the old indices are copied over. With n = 100
    // the capacity becomes 100 + 10 + 2 = 112.
    if (m_capacity < n) SetCapacity(n + n / 10 + 2);
    m_used = n;
}

uint16_t* cIndexBuffer::Lock(unsigned first, unsigned count) {
    if (first >= m_used || !m_buffer || m_locked) return nullptr;
    // With 10 used, first 4 and count 0, the count becomes 10 and is then cut to 6.
    if (count == 0) count = m_used;
    count = std::min(count, m_used - first);
    if (count == 0) return nullptr;
    void* data = m_buffer->Lock(first * 2, count * 2, platform::kLockNone);
    m_locked = data != nullptr;
    return static_cast<uint16_t*>(data);
}

void cIndexBuffer::Unlock() {
    if (!m_locked) return;
    m_buffer->Unlock();
    m_locked = false;
}

void cIndexBuffer::Append(const uint16_t* data, unsigned n) {
    if (n == 0) return;
    const unsigned first = m_used;
    Resize(m_used + n);
    uint16_t* target = Lock(first, n);
    if (target == nullptr) return;
    std::memcpy(target, data, static_cast<size_t>(n) * 2);
    Unlock();
}

void cIndexBuffer::SetIndices(const uint16_t* data, unsigned n) {
    m_used = 0;
    if (n != m_capacity) SetCapacity(n);
    Append(data, n);
}

void cIndexBuffer::Select() const {
    if (platform::RenderDevice* device = GraphicsDevice()) device->SetIndices(m_buffer);
}
