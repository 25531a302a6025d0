/*
 * Serves small requests from free lists, one per size class, and passes larger ones to the global
 * operator new. An empty list is refilled by cutting a new block into equal slots; blocks are
 * released only with the heap itself.
 */
#include "scene/visual_heap.h"

#include <new>

cVisualHeap::~cVisualHeap() {
    for (void* block : m_blocks) ::operator delete(block);
}

// The shared heap is never deleted, so objects destroyed late at program exit can still free into
// it.
cVisualHeap& cVisualHeap::Shared() {
    static cVisualHeap* const heap = new cVisualHeap;
    return *heap;
}

void* cVisualHeap::Allocate(size_t size) {
    if (size > kLargest) return ::operator new(size);
    const size_t sizeClass = size == 0 ? 1 : (size + kGrain - 1) / kGrain;
    const std::lock_guard<std::mutex> lock(m_lock);
    if (!m_free[sizeClass]) Grow(sizeClass);
    FreeSlot* slot = m_free[sizeClass];
    m_free[sizeClass] = slot->next;
    return slot;
}

// The size must fall in the same class as the one allocated, since it alone selects the list.
void cVisualHeap::Free(void* memory, size_t size) noexcept {
    if (!memory) return;
    if (size > kLargest) {
        ::operator delete(memory);
        return;
    }
    const size_t sizeClass = size == 0 ? 1 : (size + kGrain - 1) / kGrain;
    const std::lock_guard<std::mutex> lock(m_lock);
    FreeSlot* slot = static_cast<FreeSlot*>(memory);
    slot->next = m_free[sizeClass];
    m_free[sizeClass] = slot;
}

// Call with m_lock held.
void cVisualHeap::Grow(size_t sizeClass) {
    const size_t slotBytes = sizeClass * kGrain;
    char* block = static_cast<char*>(::operator new(kBlockBytes));
    m_blocks.push_back(block);
    // Listed back to front, so that the slots are handed out front to back.
    for (size_t offset = (kBlockBytes / slotBytes) * slotBytes; offset >= slotBytes;) {
        offset -= slotBytes;
        FreeSlot* slot = reinterpret_cast<FreeSlot*>(block + offset);
        slot->next = m_free[sizeClass];
        m_free[sizeClass] = slot;
    }
}
