// A 16-bit index buffer in the managed pool (it survives device resets) with a used count kept
// apart from its capacity. One thread at a time; any thread.
#pragma once

#include <cstdint>
#include <memory>

#include "core/no_copy.h"
#include "graphics/graphics_object.h"

namespace platform {
class DeviceBuffer;
}

class cIndexBuffer : public cDirectXGraphicsObject, NoCopy {
public:
    cIndexBuffer() = default;

    // Exactly n indices; what fits of the contents is kept.
    void SetCapacity(unsigned n);
    // Used count n, growing the capacity to n + n / 10 + 2 when n does not fit.
    void Resize(unsigned n);
    // [first, first + count) of the used indices (count 0: to the end), or null.
    uint16_t* Lock(unsigned first, unsigned count);
    void Unlock();
    // Adds n indices after the used ones; what was there stays.
    void Append(const uint16_t* data, unsigned n);
    // Replaces the contents; the buffer is made anew only when n differs from the capacity.
    void SetIndices(const uint16_t* data, unsigned n);
    void Select() const;

    unsigned GetUsed() const { return m_used; }
    unsigned GetCapacity() const { return m_capacity; }
    const std::shared_ptr<platform::DeviceBuffer>& GetDeviceBuffer() const { return m_buffer; }

private:
    std::shared_ptr<platform::DeviceBuffer> m_buffer;
    unsigned m_used = 0;
    unsigned m_capacity = 0;
    bool m_locked = false;
};
