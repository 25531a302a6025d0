#include "core/xml/xml_node_pool.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace xml_node_pool {
namespace {

constexpr size_t kChunkSize = 64 * 1024;  // chunks are aligned to their size

// Most blocks a chunk can hand out.
constexpr int kMaxBlocks = int(kChunkSize / kAlignment);

struct alignas(kAlignment) Chunk {
    // Live blocks plus the blocks the filling thread may still hand out: a new chunk counts
    // every possible block, so handing one out costs no atomic operation; the thread gives
    // back the ones it did not use when it moves on.
    std::atomic<int> users{kMaxBlocks};
};

constexpr size_t kFirstBlock = sizeof(Chunk);

Chunk* ChunkOf(void* block) {
    return reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(block) & ~(kChunkSize - 1));
}

// Emptied chunks kept for the next document, so that loading one after another does not
// return memory to the system and fault it back in; bounded, the rest goes to the heap.
constexpr int kSpareLimit = 512;  // 32 MiB

struct Spares {
    std::mutex mutex;
    std::vector<void*> chunks;
};

Spares& TheSpares() {
    static Spares* spares = new Spares;  // never destroyed: threads may end after main
    return *spares;
}

void* NewChunkMemory() {
    Spares& spares = TheSpares();
    {
        std::lock_guard lock(spares.mutex);
        if (!spares.chunks.empty()) {
            void* memory = spares.chunks.back();
            spares.chunks.pop_back();
            return memory;
        }
    }
    void* memory = std::aligned_alloc(kChunkSize, kChunkSize);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void Drop(Chunk* chunk, int count) {
    if (chunk->users.fetch_sub(count, std::memory_order_acq_rel) != count) return;
    chunk->~Chunk();
    Spares& spares = TheSpares();
    {
        std::lock_guard lock(spares.mutex);
        if (int(spares.chunks.size()) < kSpareLimit) {
            spares.chunks.push_back(chunk);
            return;
        }
    }
    std::free(chunk);
}

// The chunk this thread fills, and how far it is filled.
struct Filling {
    Chunk* chunk = nullptr;
    size_t used = 0;
    int handedOut = 0;

    void Retire() {
        if (chunk) Drop(chunk, kMaxBlocks - handedOut);
        chunk = nullptr;
    }
    ~Filling() { Retire(); }
};

thread_local Filling t_filling;

// Releases not yet handed back to their chunk, while a ReleaseBatch is alive.
struct Pending {
    int batches = 0;
    Chunk* chunk = nullptr;
    int count = 0;

    void Flush() {
        if (chunk) Drop(chunk, count);
        chunk = nullptr;
        count = 0;
    }
};

thread_local Pending t_pending;

}  // namespace

void* Allocate(size_t size) {
    size = (size + kAlignment - 1) & ~(kAlignment - 1);
    Filling& filling = t_filling;
    if (!filling.chunk || filling.used + size > kChunkSize) {
        void* memory = NewChunkMemory();
        filling.Retire();
        filling.chunk = new (memory) Chunk;
        filling.used = kFirstBlock;
        filling.handedOut = 0;
    }
    void* block = reinterpret_cast<char*>(filling.chunk) + filling.used;
    filling.used += size;
    ++filling.handedOut;
    return block;
}

void Release(void* block) {
    if (!block) return;
    Chunk* chunk = ChunkOf(block);
    Pending& pending = t_pending;
    if (pending.batches == 0) {
        Drop(chunk, 1);
        return;
    }
    if (chunk != pending.chunk) {
        pending.Flush();
        pending.chunk = chunk;
    }
    ++pending.count;
}

ReleaseBatch::ReleaseBatch() {
    ++t_pending.batches;
}

ReleaseBatch::~ReleaseBatch() {
    Pending& pending = t_pending;
    if (--pending.batches == 0) pending.Flush();
}

}  // namespace xml_node_pool
