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
    void Clear() {
        m_count = 0;
        m_matching = true;
    }
    // A key that is the one sorted last at its place is only counted: a still frame writes
    // no key.
    void Add(uint64_t key) {
        if (m_matching && m_count < m_sortedKeys.size() && m_sortedKeys[m_count] == key) {
            ++m_count;
            return;
        }
        if (m_matching) Diverge();
        m_keys.push_back(key);
        ++m_count;
    }
    // The indices of the keys added since Clear, in draw order; valid until the next Sort.
    const std::vector<uint32_t>& Sort();

private:
    struct SortKey {
        uint64_t key;
        uint32_t index;
    };

    // Stable, and linear in the number of keys.
    void RadixSort();
    // The keys of this frame stop matching the sorted ones: the matching ones are copied.
    void Diverge();

    // This frame's keys, once they no longer match the ones sorted last.
    std::vector<uint64_t> m_keys;
    // The keys m_order was sorted from.
    std::vector<uint64_t> m_sortedKeys;
    size_t m_count = 0;
    // Every key added since Clear is the sorted one at its place; m_keys is not in use.
    bool m_matching = true;
    std::vector<uint32_t> m_order;
    std::vector<SortKey> m_work;
    std::vector<SortKey> m_scratch;
};
