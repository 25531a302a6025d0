// The order in which a frame draws what it collected: by order key ascending, entries of equal
// keys in the order they were added (the order of the walk). The order follows from the keys
// alone, so a frame whose keys are exactly those of the frame sorted last (a still scene) takes
// that frame's order without sorting again. Storage is kept from frame to frame. Main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class cDrawOrder {
public:
    void Reserve(size_t count);
    // Starts a frame; the order sorted last and its keys stay for the comparison.
    void Clear() { m_keys.clear(); }
    void Add(uint64_t key) { m_keys.push_back(key); }
    // The indices of the keys added since Clear, in draw order.
    const std::vector<uint32_t>& Sort();
    // Puts the keys in the order the last Sort gave, for a list that has been put in that order
    // and takes more entries before it is sorted again.
    void FollowSortedOrder();

private:
    struct SortKey {
        uint64_t key;
        uint32_t index;
    };

    // Stable, and linear in the number of keys.
    void RadixSort();

    std::vector<uint64_t> m_keys;
    // The keys m_order was sorted from.
    std::vector<uint64_t> m_sortedKeys;
    std::vector<uint32_t> m_order;
    std::vector<SortKey> m_work;
    std::vector<SortKey> m_scratch;
};
