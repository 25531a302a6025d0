// Where visuals live: blocks of their own, one size class per 16 bytes, instead of the general
// heap, where each visual lies between its object and whatever else was made meanwhile. The
// frame's walks read every visual twice (to advance it and to draw it) and hardly anything else
// of most objects, so visuals made together should lie together: in a scene of 100,000 objects
// their lines then fill a few megabytes instead of one line in each object's stride, which
// costs the walks more than all their other reads. Any thread (builder threads make visuals);
// freed slots are kept for the next visuals of their size and go back only with the heap.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

class cVisualHeap {
public:
    // Sizes above this come from the general heap.
    static constexpr size_t kLargest = 512;

    cVisualHeap() = default;
    ~cVisualHeap();
    cVisualHeap(const cVisualHeap&) = delete;
    cVisualHeap& operator=(const cVisualHeap&) = delete;

    // Aligned to 16 bytes; slots of one size are handed out in address order from each block.
    void* Allocate(size_t size);
    // size is the one given to Allocate.
    void Free(void* memory, size_t size) noexcept;

    // The heap of every visual, when visuals are kept apart: not under AddressSanitizer, whose
    // checks of each visual's memory would otherwise be lost. It lives as long as the process,
    // as visuals may be deleted by the destructors of other statics.
    static constexpr bool kInUse =
#if defined(__SANITIZE_ADDRESS__)
        false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        false;
#else
        true;
#endif
#else
        true;
#endif
    static cVisualHeap& Shared();

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    static constexpr size_t kGrain = 16;
    static constexpr size_t kBlockBytes = 64 * 1024;

    void Grow(size_t sizeClass);

    std::mutex m_lock;
    FreeSlot* m_free[kLargest / kGrain + 1] = {};
    std::vector<void*> m_blocks;
};
