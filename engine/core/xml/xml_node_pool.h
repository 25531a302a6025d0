// Storage for cXmlNode objects. Loading a document creates one object per element and
// attribute and usually frees them all together; handing them out one after another from
// large chunks keeps a document's nodes side by side in memory, which makes building, walking
// and freeing large documents (scene descriptions of several MiB) quick.
// Any thread may allocate and free. A chunk is emptied once every node in it has been freed
// and no thread is still filling it; up to 32 MiB of emptied chunks are kept for the next
// document, the rest go back to the heap.
#pragma once

#include <cstddef>

namespace xml_node_pool {

// Blocks are aligned for pointers, which is all a node holds: a 16-byte alignment would pad
// every node by 8 bytes, and a large document's loading and freeing cost what its nodes weigh.
constexpr size_t kAlignment = alignof(void*);

// A block of `size` bytes (at most kMaxBlock), aligned to kAlignment.
void* Allocate(size_t size);
void Release(void* block);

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
