// Memory straight from the system, in whole pages that cost nothing until they are written.
// The XML node pool cuts its chunks from such blocks: the C library's aligned blocks would
// leave a touched page or two of bookkeeping beside each chunk.
#pragma once

#include <cstddef>

namespace platform {

// `size` bytes aligned to `alignment` (both multiples of the page size), zeroed; null when
// the system has none.
void* MapPages(size_t size, size_t alignment);
// Gives back `size` bytes from `pages`, which may be any page-aligned part of a mapped block.
void UnmapPages(void* pages, size_t size);

}  // namespace platform
