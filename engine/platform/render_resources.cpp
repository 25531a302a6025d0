/*
 * Implements the CPU side of buffers and textures: locking, tracking of changed bytes and the
 * pixel layout. Lock takes the mutex and widens the dirty range, Unlock lets go, and TakeChanges
 * later passes that range to the backend. Buffers and textures both go through CpuShadow, so its
 * rules on threads and ranges hold for each.
 */
#include "platform/render_resources.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/platform_log.h"

namespace platform {

uint8_t* CpuShadow::Lock(size_t offset, size_t size, uint32_t flags) {
    const std::thread::id self = std::this_thread::get_id();
    // Must come before the mutex, since locking a std::mutex twice on one thread is undefined.
    // Only this thread ever stores its own id, so the test needs no lock.
    if (m_owner.load() == self) {
        Log(LogLevel::Error, "resource locked twice by one thread");
        return nullptr;
    }
    if (m_failLocks || offset >= m_data.size()) return nullptr;
    if (size == 0) size = m_data.size() - offset;
    // Subtracting avoids the overflow that offset + size could have. With 100 bytes and offset 90,
    // a size of 20 exceeds the remaining 10 and fails.
    if (size > m_data.size() - offset) return nullptr;
    // Stays held after the return; Unlock must follow on the same thread.
    m_mutex.lock();
    m_owner.store(self);
    {
        std::lock_guard<std::mutex> guard(m_recordMutex);
        m_last = LockRecord{offset, size, flags};
        ++m_lockCount;
    }
    if (flags & kLockReadOnly) return m_data.data() + offset;
    // A lock may write anywhere in its range, so the whole range goes up again.
    if (m_dirtyEnd <= m_dirtyBegin) {
        // An empty range is replaced, not merged: after an upload both ends are 0, and merging
        // [64, 96) would send [0, 96).
        m_dirtyBegin = offset;
        m_dirtyEnd = offset + size;
    } else {
        // One range covers all locks, gaps included: [0, 16) and [64, 96) become [0, 96).
        m_dirtyBegin = std::min(m_dirtyBegin, offset);
        m_dirtyEnd = std::max(m_dirtyEnd, offset + size);
    }
    m_changed.store(true);
    return m_data.data() + offset;
}

// m_data is declared before the other two members, so it is filled before they read its size.
CpuShadow::CpuShadow(std::vector<uint8_t> data)
    : m_data(std::move(data)), m_dirtyEnd(m_data.size()), m_changed(!m_data.empty()) {}

bool CpuShadow::Unlock() {
    if (m_owner.load() != std::this_thread::get_id()) return false;
    // Cleared before the mutex is released; afterwards it could erase the id of the next owner.
    m_owner.store(std::thread::id{});
    m_mutex.unlock();
    return true;
}

void CpuShadow::Release() {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Swapping with an empty vector frees the memory, which clear() would not.
    std::vector<uint8_t>().swap(m_data);
    m_dirtyBegin = m_dirtyEnd = 0;
    m_changed.store(false);
}

CpuShadow::LockRecord CpuShadow::LastLock() const {
    std::lock_guard<std::mutex> guard(m_recordMutex);
    return m_last;
}

int CpuShadow::LockCount() const {
    std::lock_guard<std::mutex> guard(m_recordMutex);
    return m_lockCount;
}

// Needs two different buffers: locking the same one twice fails and gives false. Each buffer is
// unlocked only if its own lock succeeded.
bool CopyBufferPrefix(DeviceBuffer& from, DeviceBuffer& to, uint32_t bytes) {
    const uint8_t* source = from.Lock(0, bytes, kLockNone);
    uint8_t* target = to.Lock(0, bytes, kLockNone);
    if (source && target) std::memcpy(target, source, bytes);
    if (target) to.Unlock();
    if (source) from.Unlock();
    return source && target;
}

namespace {

// Formats not listed end up without alpha, so a new format with alpha needs a case here.
SurfaceFormat StoredFormat(SurfaceFormat format) {
    switch (format) {
        case SurfaceFormat::A8R8G8B8:
        case SurfaceFormat::A1R5G5B5:
        case SurfaceFormat::A4R4G4B4:
            return SurfaceFormat::A8R8G8B8;
        default:
            return SurfaceFormat::X8R8G8B8;
    }
}

size_t PixelBytes(int width, int height) {
    return width > 0 && height > 0 ? static_cast<size_t>(width) * height * 4 : 0;
}

}  // namespace

// Render targets get an empty CPU copy, which makes every LockRect on them fail.
DeviceTexture::DeviceTexture(int width, int height, SurfaceFormat format, uint32_t usage, Pool pool)
    : m_shadow((usage & kUsageRenderTarget) ? 0 : PixelBytes(width, height)) {
    m_desc.format = StoredFormat(format);
    m_desc.usage = usage;
    m_desc.pool = pool;
    m_desc.width = width;
    m_desc.height = height;
}

DeviceTexture::DeviceTexture(int width, int height, SurfaceFormat format, Pool pool,
                             std::vector<uint8_t> pixels)
    : m_shadow(std::move(pixels)), m_picture(true) {
    m_desc.format = StoredFormat(format);
    m_desc.usage = kUsageNone;
    m_desc.pool = pool;
    m_desc.width = width;
    m_desc.height = height;
}

LockedRect DeviceTexture::LockRect() {
    uint8_t* bits = m_shadow.Lock(0, 0, kLockNone);
    if (bits == nullptr) return {};
    // The pitch is the width times four, without padding: 1024 for a width of 256.
    return LockedRect{m_desc.width * 4, bits};
}

bool DeviceTexture::UnlockRect() {
    return m_shadow.Unlock();
}

// Makes a new surface on each call, which keeps the texture alive. The texture must itself be
// owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<DeviceSurface> DeviceTexture::Level0() {
    SurfaceDesc desc = m_desc;
    return std::make_shared<DeviceSurface>(SurfaceKind::TextureLevel, desc, shared_from_this());
}

}  // namespace platform
