#include "platform/page_memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {

void* MapPages(size_t size, size_t alignment) {
    // Mapped with room to spare, then the unaligned head and the tail are given back.
    const size_t mapped = size + alignment;
    void* memory =
        mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(memory);
    const uintptr_t aligned = (start + alignment - 1) & ~uintptr_t(alignment - 1);
    if (aligned > start) munmap(memory, aligned - start);
    const uintptr_t end = start + mapped;
    if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
    return reinterpret_cast<void*>(aligned);
}

void UnmapPages(void* pages, size_t size) {
    munmap(pages, size);
}

}  // namespace platform
