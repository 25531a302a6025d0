#include "platform/memory_release.h"

#include <malloc.h>

#include "platform/platform_log.h"

namespace platform {

void ReturnLargeBlocksToTheSystem() {
    constexpr int kLargeBlock = 256 * 1024;
    // A fixed threshold also stops the allocator from raising it as large blocks are freed.
    if (mallopt(M_MMAP_THRESHOLD, kLargeBlock) != 1 ||
        mallopt(M_TRIM_THRESHOLD, kLargeBlock) != 1) {
        Log(LogLevel::Warning, "the allocator keeps its own thresholds for large blocks");
    }
}

}  // namespace platform
