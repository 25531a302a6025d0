/*
 * Keeps vertices in a device buffer whose size is the capacity, while a separate used count says
 * how many of them are valid. Resize, Append and SetVertices change the used count and go through
 * Reallocate only when the capacity falls short; writes reach the memory through LockWith and
 * Unlock. Methods call each other with the mutexes already held, which works because both are
 * recursive. The used count stays within the capacity, and the copying and locking ranges depend
 * on that.
 */
#include "graphics/vertex_buffer.h"

#include <algorithm>
#include <cstring>

#include "graphics/graphics.h"
#include "platform/render_device.h"
#include "platform/vertex_format.h"

namespace {

// Integer arithmetic: 100 becomes 112 and 5 becomes 7. The added 2 leaves spare room even below
// 10, where the tenth is 0.
unsigned Grown(unsigned n) {
    return n + n / 10 + 2;
}

}  // namespace

cVertexBuffer::~cVertexBuffer() {
    if (m_dynamic) GraphicsObjectList::Leave(this);
}

void cVertexBuffer::SetFormat(uint32_t fvf) {
    const auto resources = GraphicsObjectList::ResourceLock();
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    if (fvf == m_fvf) return;
    // Stride and format change together and before the next allocation, which takes its byte size
    // from one and its vertex format from the other.
    m_stride = platform::VertexSize(fvf);
    m_fvf = fvf;
    SetCapacity(0);
}

void cVertexBuffer::SetDynamic(bool dynamic) {
    const auto resources = GraphicsObjectList::ResourceLock();
    if (dynamic == m_dynamic) return;
    if (dynamic) {
        GraphicsObjectList::Join(this);
    } else {
        GraphicsObjectList::Leave(this);
    }
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    // Set before any new allocation, since Reallocate picks pool and usage from it. Dropping the
    // buffer makes the next growth create one of the new kind.
    m_dynamic = dynamic;
    SetCapacity(0);
}

void cVertexBuffer::SetCapacity(unsigned n) {
    const auto resources = GraphicsObjectList::ResourceLock();
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    if (n == m_capacity) return;
    Reallocate(n, true);
}

void cVertexBuffer::Reallocate(unsigned n, bool keep) {
    // The move leaves m_buffer null, so the early return below ends with no buffer, and the old
    // one stays alive just long enough to be copied from.
    std::shared_ptr<platform::DeviceBuffer> old = std::move(m_buffer);
    m_capacity = n;
    // Trimmed before the copy, so the copied prefix fits both the old and the new buffer.
    m_used = std::min(m_used, n);
    platform::RenderDevice* device = GraphicsDevice();
    if (n == 0 || m_stride == 0 || device == nullptr) return;
    // Default-pool memory has to be released before a device reset and managed memory survives it,
    // so only dynamic buffers need the device-loss list.
    m_buffer = m_dynamic ? device->CreateVertexBuffer(n * m_stride, platform::kUsageDynamic, m_fvf,
                                                      platform::Pool::Default)
                         : device->CreateVertexBuffer(n * m_stride, platform::kUsageWriteOnly,
                                                      m_fvf, platform::Pool::Managed);
    if (!keep || !old || !m_buffer || m_used == 0) return;
    // Growing keeps the vertices already there: appends build on them.
    platform::CopyBufferPrefix(*old, *m_buffer, m_used * m_stride);
}

void cVertexBuffer::Resize(unsigned n) {
    const auto resources = GraphicsObjectList::ResourceLock();
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    if (n == m_used) return;
    // Runs while m_used is still the old count, so Reallocate copies only vertices the old buffer
    // had. With capacity 10, Resize(11) allocates 14. A smaller n leaves the capacity alone.
    if (m_capacity < n) SetCapacity(Grown(n));
    m_used = n;
}

void* cVertexBuffer::Lock(unsigned first, unsigned count, bool keep) {
    return LockWith(first, count, keep, false);
}

const void* cVertexBuffer::LockForReading(unsigned first, unsigned count) {
    return LockWith(first, count, true, true);
}

void* cVertexBuffer::LockWith(unsigned first, unsigned count, bool keep, bool readOnly) {
    auto resources = GraphicsObjectList::ResourceLock();
    std::unique_lock<std::recursive_mutex> guard(m_mutex);
    // The recursive mutex lets the owning thread come in again, so m_locked is what refuses a
    // second lock before Unlock.
    if (first >= m_used || !m_buffer || m_locked) return nullptr;
    if (count == 0) count = m_used;
    // With 10 used and first 4, a count of 0 becomes 10 and is cut to 6.
    count = std::min(count, m_used - first);
    if (count == 0) return nullptr;
    const uint32_t flags = readOnly                ? platform::kLockReadOnly
                           : m_dynamic && !keep ? platform::kLockDiscard
                                                : platform::kLockNone;
    void* data = m_buffer->Lock(first * m_stride, count * m_stride, flags);
    m_locked = data != nullptr;
    if (m_locked) {
        // Both held until Unlock.
        m_resourceHold = std::move(resources);
        // Gives up ownership without unlocking, so the mutex stays held after return. On a failed
        // lock both holds end here instead.
        guard.release();
    }
    return data;
}

void cVertexBuffer::Unlock() {
    // Must run on the thread that locked: that thread enters a second level of the mutex here,
    // while another would wait for it. The explicit unlock below drops Lock's level, and the guard
    // drops its own on return.
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    // A lock that failed has nothing to unlock.
    if (!m_locked) return;
    m_buffer->Unlock();
    m_locked = false;
    const auto resources = std::move(m_resourceHold);
    m_mutex.unlock();  // the hold taken by Lock
}

void cVertexBuffer::Append(const void* data, unsigned n) {
    if (n == 0) return;
    const auto resources = GraphicsObjectList::ResourceLock();
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    const unsigned first = m_used;
    // May replace the buffer, so the lock has to come after it. If no buffer could be made, the
    // copy is skipped but the used count stays raised.
    Resize(m_used + n);
    void* target = Lock(first, n, true);
    if (target == nullptr) return;
    std::memcpy(target, data, static_cast<size_t>(n) * m_stride);
    Unlock();
}

void cVertexBuffer::SetVertices(const void* data, unsigned n) {
    const auto resources = GraphicsObjectList::ResourceLock();
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    // Makes Append write from vertex 0 and spares a growing buffer the copy of old contents. With
    // n 0 the buffer ends up empty at its old capacity.
    m_used = 0;
    Append(data, n);
}

void cVertexBuffer::Overwrite(const void* data, unsigned n) {
    const auto resources = GraphicsObjectList::ResourceLock();
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    const unsigned count = std::min(n, m_used);
    // A count of 0 would mean "to the end" to Lock.
    if (count == 0) return;
    void* target = Lock(0, count, true);
    if (target == nullptr) return;
    std::memcpy(target, data, static_cast<size_t>(count) * m_stride);
    Unlock();
}

void cVertexBuffer::Select() const {
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    platform::RenderDevice* device = GraphicsDevice();
    if (device == nullptr) return;
    device->SetStreamSource(m_buffer, 0, m_stride);
    device->SetFVF(m_fvf);
}

unsigned cVertexBuffer::GetElementOffset(uint32_t element) const {
    // Every flag of the format counts, not only position, normal, colour and 2-D sets.
    const platform::VertexLayout layout = platform::MakeVertexLayout(m_fvf);
    // Each value below is where its element ends and the next one starts, so the diffuse case
    // returns pointSize. Three position floats, a normal, diffuse and one texture set give normal
    // 12, diffuse 24 and set 0 at 28.
    const unsigned position = 4u * static_cast<unsigned>(layout.positionFloats);
    const unsigned normal = position + ((m_fvf & platform::kFvfNormal) ? 12u : 0u);
    const unsigned pointSize = normal + ((m_fvf & platform::kFvfPSize) ? 4u : 0u);
    const unsigned diffuse = pointSize + ((m_fvf & platform::kFvfDiffuse) ? 4u : 0u);
    const unsigned specular = diffuse + ((m_fvf & platform::kFvfSpecular) ? 4u : 0u);
    switch (element) {
        case platform::kFvfXyz:
            return 0;
        case platform::kFvfNormal:
            return position;
        case platform::kFvfDiffuse:
            return pointSize;
        default:
            break;
    }
    const int set =
        static_cast<int>((element & platform::kFvfTexCountMask) >> platform::kFvfTexCountShift) - 1;
    unsigned offset = specular;
    // Set i lies after the sets before it; a set with no size recorded counts as two floats.
    for (int i = 0; i < set && i < platform::kMaxTexCoordSets; ++i) {
        offset +=
            4u * static_cast<unsigned>(layout.texCoordFloats[i] ? layout.texCoordFloats[i] : 2);
    }
    return offset;
}

void cVertexBuffer::OnLostDevice() {
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    Unlock();  // a lock this thread left open
    // Capacity and used count stay, as OnResetDevice rebuilds from them.
    m_buffer.reset();
}

void cVertexBuffer::OnResetDevice() {
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    const unsigned capacity = m_capacity;
    m_capacity = 0;
    const unsigned used = m_used;
    // There is nothing left to copy. The used count survives, so Lock and Overwrite accept the
    // earlier range at once, but the vertices must be written again before they are drawn.
    Reallocate(capacity, false);
    m_used = used;
}
