#include "platform/memory_release.h"

#include <malloc.h>

namespace platform {

void ReturnLargeBlocksToTheSystem() {
    constexpr int kLargeBlock = 256 * 1024;
    // A fixed threshold also stops the allocator from raising it as large blocks are freed. An
    // allocator that refuses them (a sanitizer's) manages its memory its own way, which is no
    // fault a player should hear of at every start.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

}  // namespace platform
