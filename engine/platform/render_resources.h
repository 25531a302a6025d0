// Device resources: vertex and index buffers, textures and surfaces. Each keeps its data on the
// CPU, so builder threads may create, lock and release them while the main thread draws; a
// backend attaches its own object (created, uploaded and deleted on the main thread only).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render_types.h"

namespace platform {

// The backend's side of a resource. Touched on the main thread only; its destructor may run on
// any thread and must then hand its work to the main thread.
class BackendObject {
public:
    virtual ~BackendObject() = default;
};

// Shared lock and dirty-range bookkeeping of the CPU copy.
class CpuShadow {
public:
    explicit CpuShadow(size_t bytes) : m_data(bytes) {}
    // Takes over bytes written already: all of them count as changed, as after a lock.
    explicit CpuShadow(std::vector<uint8_t> data);

    // Locks [offset, offset + size) (size 0: to the end). Null when the range is empty or out of
    // bounds, when a lock by this thread is already open, or when failures are simulated. The
    // object stays locked for other threads until Unlock. A read-only lock (kLockReadOnly) marks
    // nothing for upload.
    uint8_t* Lock(size_t offset, size_t size, uint32_t flags);
    // Returns false when no lock of this thread is open.
    bool Unlock();
    // Frees the CPU copy for good, once a backend keeps its own: the size becomes 0, so every
    // later lock fails. Main thread.
    void Release();

    size_t Size() const { return m_data.size(); }
    // Main thread: runs `upload(data, begin, end)` with the changed byte range, under the lock,
    // and forgets the change. `all` asks for the whole range whatever changed.
    template <typename F>
    void TakeChanges(bool all, F&& upload) {
        if (m_owner.load() == std::this_thread::get_id()) return;  // still locked by the caller
        std::lock_guard<std::mutex> guard(m_mutex);
        if (all) {
            m_dirtyBegin = 0;
            m_dirtyEnd = m_data.size();
        }
        if (m_dirtyEnd > m_dirtyBegin) upload(m_data.data(), m_dirtyBegin, m_dirtyEnd);
        m_dirtyBegin = m_dirtyEnd = 0;
        m_changed.store(false);
    }
    bool HasChanges() const { return m_changed.load(); }

    // What the last successful lock asked for, and how many locks were granted (tests).
    struct LockRecord {
        size_t offset = 0, size = 0;
        uint32_t flags = 0;
    };
    LockRecord LastLock() const;
    int LockCount() const;
    void SimulateLockFailure(bool fail) { m_failLocks = fail; }

    // Read access for tests and the fake device; not for use while another thread writes.
    const uint8_t* Data() const { return m_data.data(); }

private:
    std::mutex m_mutex;  // held from Lock to Unlock
    std::vector<uint8_t> m_data;
    size_t m_dirtyBegin = 0, m_dirtyEnd = 0;
    std::atomic<bool> m_changed{false};
    mutable std::mutex m_recordMutex;  // the lock records, readable while a lock is open
    std::atomic<std::thread::id> m_owner{};
    LockRecord m_last;
    int m_lockCount = 0;
    std::atomic<bool> m_failLocks{false};
};

enum class BufferKind { Vertex, Index };

class DeviceBuffer {
public:
    DeviceBuffer(BufferKind kind, uint32_t bytes, uint32_t usage, uint32_t fvf, Pool pool)
        : m_kind(kind), m_usage(usage), m_fvf(fvf), m_pool(pool), m_shadow(bytes) {}

    BufferKind Kind() const { return m_kind; }
    uint32_t Size() const { return static_cast<uint32_t>(m_shadow.Size()); }
    uint32_t Usage() const { return m_usage; }
    uint32_t Fvf() const { return m_fvf; }
    Pool GetPool() const { return m_pool; }

    uint8_t* Lock(uint32_t offset, uint32_t size, uint32_t flags) {
        return m_shadow.Lock(offset, size, flags);
    }
    bool Unlock() { return m_shadow.Unlock(); }

    CpuShadow& Shadow() { return m_shadow; }
    const CpuShadow& Shadow() const { return m_shadow; }

    std::unique_ptr<BackendObject> backend;  // main thread only

private:
    BufferKind m_kind;
    uint32_t m_usage, m_fvf;
    Pool m_pool;
    CpuShadow m_shadow;
};

// Copies the first `bytes` of `from` into `to` (both locked for the copy); false when either
// lock fails. Buffers that grow keep their contents this way.
bool CopyBufferPrefix(DeviceBuffer& from, DeviceBuffer& to, uint32_t bytes);

class DeviceSurface;

// Level 0 only. Pixels are four bytes each in B, G, R, A order whatever the requested format;
// 16- and 24-bit formats are stored as their 32-bit relatives (alpha or not).
class DeviceTexture : public std::enable_shared_from_this<DeviceTexture> {
public:
    DeviceTexture(int width, int height, SurfaceFormat format, uint32_t usage, Pool pool);
    // A texture without usage flags whose level takes over `pixels` (width * height * 4 bytes):
    // a picture. A managed picture keeps its pixels on the CPU until a backend that keeps a copy
    // of its own has made that copy (KeepsCpuCopy); from then on it cannot be locked.
    DeviceTexture(int width, int height, SurfaceFormat format, Pool pool,
                  std::vector<uint8_t> pixels);

    const SurfaceDesc& Desc() const { return m_desc; }
    bool IsRenderTarget() const { return (m_desc.usage & kUsageRenderTarget) != 0; }
    // Made from decoded pixels.
    bool IsPicture() const { return m_picture; }
    // Whether the CPU copy must stay once a backend has its own: false for managed pictures,
    // which nothing locks once they are drawn.
    bool KeepsCpuCopy() const { return !m_picture || m_desc.pool != Pool::Managed; }

    // The whole level; bits null for render targets (their pixels live on the GPU), for a
    // managed picture once drawn (see KeepsCpuCopy) or when the texture is locked by this
    // thread already.
    LockedRect LockRect();
    bool UnlockRect();

    // The level-0 surface, for use as a render target.
    std::shared_ptr<DeviceSurface> Level0();

    CpuShadow& Shadow() { return m_shadow; }
    const CpuShadow& Shadow() const { return m_shadow; }

    std::unique_ptr<BackendObject> backend;  // main thread only

private:
    SurfaceDesc m_desc;
    CpuShadow m_shadow;
    bool m_picture = false;
};

enum class SurfaceKind { BackBuffer, DepthStencil, TextureLevel };

class DeviceSurface {
public:
    DeviceSurface(SurfaceKind kind, const SurfaceDesc& desc,
                  std::shared_ptr<DeviceTexture> texture = nullptr)
        : m_kind(kind), m_desc(desc), m_texture(std::move(texture)) {}

    SurfaceKind Kind() const { return m_kind; }
    const SurfaceDesc& Desc() const { return m_desc; }
    // The texture whose level this is (TextureLevel only).
    const std::shared_ptr<DeviceTexture>& Texture() const { return m_texture; }

    std::unique_ptr<BackendObject> backend;  // main thread only

private:
    SurfaceKind m_kind;
    SurfaceDesc m_desc;
    std::shared_ptr<DeviceTexture> m_texture;
};

}  // namespace platform
