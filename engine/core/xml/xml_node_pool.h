// Storage for cXmlNode objects. Loading a document creates one object per element and
// attribute and usually frees them all together; handing them out one after another from
// large chunks keeps a document's nodes side by side in memory, which makes building, walking
// and freeing large documents (scene descriptions of several MiB) quick.
// Any thread may allocate and free. A chunk is emptied once every node in it has been freed
// and no thread is still filling it; up to 32 MiB of emptied chunks are kept for the next
// document, the rest go back to the heap.
#pragma once

#include <cstddef>
#include <cstdint>

namespace xml_node_pool {

// Blocks are aligned for pointers, which is all a node holds: a 16-byte alignment would pad
// every node by 8 bytes, and a large document's loading and freeing cost what its nodes weigh.
constexpr size_t kAlignment = alignof(void*);

constexpr size_t kChunkSize = 64 * 1024;  // chunks are aligned to their size

namespace detail {

// The chunk this thread fills, and how far: a document's nodes are taken one after another
// from it, so taking one is inline and touches nothing shared. Trivial, so that other files
// reach it without a call; a thread's chunk is let go by a companion object in the .cpp.
struct Filling {
    char* chunk = nullptr;
    // Full until a chunk is taken, so one comparison sends the first block to the slow path.
    size_t used = kChunkSize;
    int handedOut = 0;
};

// Releases not yet handed back to their chunk, while a ReleaseBatch is alive.
struct Pending {
    int batches = 0;
    char* chunk = nullptr;
    int count = 0;
};

extern constinit thread_local Filling t_filling;
extern constinit thread_local Pending t_pending;

void* AllocateFromNewChunk(size_t size);
// Outside a batch: the block goes back to its chunk at once.
void ReleaseNow(void* block);
// Hands back the run counted so far and starts one in the chunk at `chunk`.
void StartRun(char* chunk);

}  // namespace detail

// A block of `size` bytes (at most kMaxBlock), aligned to kAlignment.
inline void* Allocate(size_t size) {
    size = (size + kAlignment - 1) & ~(kAlignment - 1);
    detail::Filling& filling = detail::t_filling;
    if (filling.used + size > kChunkSize) return detail::AllocateFromNewChunk(size);
    void* block = filling.chunk + filling.used;
    filling.used += size;
    ++filling.handedOut;
    return block;
}

inline void Release(void* block) {
    if (!block) return;
    detail::Pending& pending = detail::t_pending;
    if (pending.batches == 0) return detail::ReleaseNow(block);
    char* chunk = reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(block) & ~(kChunkSize - 1));
    if (chunk != pending.chunk) detail::StartRun(chunk);
    ++pending.count;
}

// While one is alive on a thread, that thread's releases are counted per chunk and handed
// back when the run of blocks from one chunk ends, or the last batch ends: freeing a whole
// tree then costs one atomic operation per chunk instead of one per node. Batches nest.
class ReleaseBatch {
public:
    ReleaseBatch();
    ~ReleaseBatch();
    ReleaseBatch(const ReleaseBatch&) = delete;
    ReleaseBatch& operator=(const ReleaseBatch&) = delete;
};

constexpr size_t kMaxBlock = 256;

}  // namespace xml_node_pool
