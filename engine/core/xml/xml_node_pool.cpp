#include "core/xml/xml_node_pool.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace xml_node_pool {
namespace {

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

// Gives back the blocks of this thread's chunk that it did not hand out.
void Retire(detail::Filling& filling) {
    if (filling.chunk)
        Drop(reinterpret_cast<Chunk*>(filling.chunk), kMaxBlocks - filling.handedOut);
    filling = detail::Filling();
}

// Lets go of a thread's chunk when the thread ends; made when the thread takes its first.
struct FillingRetirer {
    bool armed = false;
    ~FillingRetirer() { Retire(detail::t_filling); }
};

thread_local FillingRetirer t_retirer;

void Flush(detail::Pending& pending) {
    if (pending.chunk) Drop(reinterpret_cast<Chunk*>(pending.chunk), pending.count);
    pending.chunk = nullptr;
    pending.count = 0;
}

}  // namespace

namespace detail {

constinit thread_local Filling t_filling;
constinit thread_local Pending t_pending;

void* AllocateFromNewChunk(size_t size) {
    void* memory = NewChunkMemory();
    Filling& filling = t_filling;
    Retire(filling);
    t_retirer.armed = true;
    filling.chunk = reinterpret_cast<char*>(new (memory) Chunk);
    filling.used = kFirstBlock + size;
    filling.handedOut = 1;
    return filling.chunk + kFirstBlock;
}

void ReleaseNow(void* block) {
    Drop(ChunkOf(block), 1);
}

void StartRun(char* chunk) {
    Flush(t_pending);
    t_pending.chunk = chunk;
}

}  // namespace detail

ReleaseBatch::ReleaseBatch() {
    ++detail::t_pending.batches;
}

ReleaseBatch::~ReleaseBatch() {
    detail::Pending& pending = detail::t_pending;
    if (--pending.batches == 0) Flush(pending);
}

}  // namespace xml_node_pool
