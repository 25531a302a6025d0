// A vertex buffer with a used count kept apart from its capacity, growing with a margin so that
// callers refilling it every frame rarely reallocate. Dynamic buffers live in the device's
// default pool and are rebuilt (empty) after a reset. One thread at a time may use an object;
// any thread may, since the data lives on the CPU until the main thread draws it. A lock on the
// object keeps a reset on the main thread from dropping the buffer while its user fills it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "core/no_copy.h"
#include "graphics/graphics_object.h"

namespace platform {
class DeviceBuffer;
}

class cVertexBuffer : public cDirectXGraphicsObject, NoCopy {
public:
    cVertexBuffer() = default;
    explicit cVertexBuffer(uint32_t fvf) { SetFormat(fvf); }
    ~cVertexBuffer() override;

    // A new format drops the buffer (used count 0); the same format keeps everything.
    void SetFormat(uint32_t fvf);
    // Joins (dynamic) or leaves the device-loss list and drops the buffer; same value: nothing.
    void SetDynamic(bool dynamic);
    // Exactly n vertices; what fits of the contents is kept.
    void SetCapacity(unsigned n);
    // Used count n, growing the capacity to n + n / 10 + 2 when n does not fit.
    void Resize(unsigned n);

    // [first, first + count) of the used vertices (count 0: to the end), or null. Dynamic
    // buffers locked with keep false are locked for discarding. Until Unlock the object is
    // held by the calling thread.
    void* Lock(unsigned first, unsigned count, bool keep);
    // The same range for reading only: nothing is marked for upload. Unlock as after Lock.
    const void* LockForReading(unsigned first, unsigned count);
    void Unlock();

    // Adds n vertices after the used ones; what was there stays.
    void Append(const void* data, unsigned n);
    void SetVertices(const void* data, unsigned n);
    // Copies over the first min(n, used) vertices; counts stay.
    void Overwrite(const void* data, unsigned n);
    // Stream 0 and the device's vertex format.
    void Select() const;

    // Byte offset of an element (kFvfXyz, kFvfNormal, kFvfDiffuse, or kFvfTex1 x (i + 1) for
    // set i) in a vertex of this format.
    unsigned GetElementOffset(uint32_t element) const;

    void OnLostDevice() override;
    void OnResetDevice() override;

    unsigned GetUsed() const { return m_used; }
    unsigned GetCapacity() const { return m_capacity; }
    unsigned GetStride() const { return m_stride; }
    uint32_t GetFormat() const { return m_fvf; }
    bool IsDynamic() const { return m_dynamic; }
    const std::shared_ptr<platform::DeviceBuffer>& GetDeviceBuffer() const { return m_buffer; }

private:
    void Reallocate(unsigned n, bool keep);
    void* LockWith(unsigned first, unsigned count, bool keep, bool readOnly);

    std::shared_ptr<platform::DeviceBuffer> m_buffer;
    unsigned m_used = 0;
    unsigned m_capacity = 0;
    unsigned m_stride = 0;
    uint32_t m_fvf = 0;
    bool m_dynamic = false;
    bool m_locked = false;
    // Held by every call that touches the buffer, and from Lock to Unlock. Calls that may make
    // or fill the buffer take the device-loss list's resource lock before it (a reset's walk
    // takes them in that order), so a reset never sees a buffer made half-way through it.
    mutable std::recursive_mutex m_mutex;
    std::unique_lock<std::recursive_mutex> m_resourceHold;  // from Lock to Unlock
};
