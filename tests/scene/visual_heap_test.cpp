/*
 * Checks how cVisualHeap places slots, reuses them, passes large sizes on and behaves under
 * several threads. Free takes the size along with the pointer, so each test gives back every slot
 * with the size it asked for, before the heap goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "scene/visual_heap.h"

namespace {

uintptr_t Address(const void* memory) {
    return reinterpret_cast<uintptr_t>(memory);
}

// Visuals made one after another lie one after another, each size among its own kind, and a
// freed slot is the next one of its size.
TEST(VisualHeap, SlotsOfASizeFollowEachOtherAndComeBackWhenFreed) {
    struct Case {
        size_t size;
        uintptr_t stride;
    };
    // The stride is the size rounded up to a multiple of 16: 40 becomes 48, and 48 stays.
    const Case cases[] = {{1, 16}, {40, 48}, {48, 48}, {152, 160}, {cVisualHeap::kLargest, 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        cVisualHeap heap;
        std::vector<void*> slots;
        // More than one block's worth.
        for (int i = 0; i < 300; ++i) {
            slots.push_back(heap.Allocate(c.size));
            ASSERT_EQ(Address(slots.back()) % 16, 0u);
            std::memset(slots.back(), 0xab, c.size);
        }
        // Only the first slots are measured, since a later one may open a new block at an
        // unrelated address.
        EXPECT_EQ(Address(slots[1]) - Address(slots[0]), c.stride);
        EXPECT_EQ(Address(slots[2]) - Address(slots[1]), c.stride);
        EXPECT_EQ(std::set<void*>(slots.begin(), slots.end()).size(), slots.size());
        heap.Free(slots[7], c.size);
        // Getting the same address back also keeps `slots` correct, so the loop below frees each
        // slot once.
        EXPECT_EQ(heap.Allocate(c.size), slots[7]);
        for (void* slot : slots) heap.Free(slot, c.size);
    }
    cVisualHeap heap;
    void* first = heap.Allocate(40);
    void* other = heap.Allocate(100);
    EXPECT_NE(Address(other) - Address(first), 48u) << "sizes of two classes share a block";
    heap.Free(first, 40);
    heap.Free(other, 100);
}

TEST(VisualHeap, LargerSizesComeFromTheGeneralHeap) {
    cVisualHeap heap;
    void* large = heap.Allocate(cVisualHeap::kLargest + 1);
    std::memset(large, 0, cVisualHeap::kLargest + 1);
    heap.Free(large, cVisualHeap::kLargest + 1);
    heap.Free(nullptr, 40);
}

// Builder threads make visuals while the main thread deletes others: no slot is ever handed
// to two holders at once.
TEST(VisualHeap, ThreadsNeverShareASlot) {
    cVisualHeap heap;
    constexpr int kThreads = 4, kRounds = 2000;
    std::vector<std::thread> threads;
    // Each thread writes only its own element, and they are read after the joins, so no lock is
    // needed.
    std::vector<int> clashes(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&heap, &clashes, t] {
            std::vector<uint32_t*> held;
            for (int round = 0; round < kRounds; ++round) {
                auto* slot = static_cast<uint32_t*>(heap.Allocate(48));
                *slot = static_cast<uint32_t>(t * kRounds + round);
                held.push_back(slot);
                if (round % 3 == 2) {
                    for (uint32_t* mine : held) {
                        // The value names its writer: thread 3 in round 5 stores 6005, and 6005 /
                        // 2000 is 3. A slot shared with another thread would hold that thread's
                        // number.
                        if (*mine / kRounds != static_cast<uint32_t>(t)) ++clashes[t];
                        heap.Free(mine, 48);
                    }
                    held.clear();
                }
            }
            // 2000 is not a multiple of 3, so two slots are still held when the rounds end.
            for (uint32_t* mine : held) heap.Free(mine, 48);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(clashes[t], 0) << "thread " << t;
}

}  // namespace
