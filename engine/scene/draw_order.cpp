/*
 * Sorts the keys of one frame into indices, or hands back the last result when the keys repeat.
 * Sort first looks at the match state that Add keeps; when it must sort, RadixSort reads m_keys
 * and writes m_order. The swap afterwards makes the keys just sorted the ones the next frame is
 * compared with.
 */
#include "scene/draw_order.h"

void cDrawOrder::Reserve(size_t count) {
    m_keys.reserve(count);
    m_sortedKeys.reserve(count);
    m_order.reserve(count);
    m_work.reserve(count);
    m_scratch.reserve(count);
}

const std::vector<uint32_t>& cDrawOrder::Sort() {
    if (m_matching && m_count == m_sortedKeys.size()) return m_order;
    // All keys matched but there are fewer than last time, so the prefix is copied to where
    // RadixSort reads.
    if (m_matching) Diverge();
    RadixSort();
    m_sortedKeys.swap(m_keys);
    m_matching = true;
    return m_order;
}

void cDrawOrder::Diverge() {
    m_keys.assign(m_sortedKeys.begin(), m_sortedKeys.begin() + static_cast<ptrdiff_t>(m_count));
    m_matching = false;
}

void cDrawOrder::RadixSort() {
    constexpr int kDigits = 8;
    const size_t count = m_keys.size();
    m_work.resize(count);
    size_t histogram[kDigits][256] = {};
    for (size_t i = 0; i < count; ++i) {
        const uint64_t key = m_keys[i];
        m_work[i] = {key, static_cast<uint32_t>(i)};
        // All eight bytes are counted in one pass; later passes only reorder keys, so the counts
        // hold.
        for (int digit = 0; digit < kDigits; ++digit) {
            ++histogram[digit][(key >> (8 * digit)) & 0xff];
        }
    }
    m_scratch.resize(count);
    for (int digit = 0; digit < kDigits; ++digit) {
        size_t* buckets = histogram[digit];
        // A digit that every key shares (most of the layer's) changes nothing.
        if (buckets[(count == 0 ? 0 : m_keys[0] >> (8 * digit)) & 0xff] == count) continue;
        // Counts become start places: 2, 0, 3 turn into 0, 2, 2.
        size_t offset = 0;
        for (int bucket = 0; bucket < 256; ++bucket) {
            const size_t size = buckets[bucket];
            buckets[bucket] = offset;
            offset += size;
        }
        // Going forward keeps equal digits in their earlier order, on which the passes from the
        // lowest byte up depend.
        for (const SortKey& key : m_work) {
            m_scratch[buckets[(key.key >> (8 * digit)) & 0xff]++] = key;
        }
        m_work.swap(m_scratch);
    }
    m_order.resize(count);
    for (size_t i = 0; i < count; ++i) m_order[i] = m_work[i].index;
}
