// A particle system's draw order sorted by depth once a frame. The order is exactly the one
// std::sort gives under a comparison of the depth alone: equal depths keep the arrangement the
// system has always drawn them in. Without equal depths there is only one order, which a radix
// sort finds in a few passes; with them the comparison sort runs.
#pragma once

#include <cstdint>
#include <vector>

struct DepthKey {
    float depth;
    uint32_t slot;  // the particle's place in its system's store
};

class cDepthOrder {
public:
    void Sort(std::vector<DepthKey>& keys);

private:
    // The keys sorted by depth into m_sorted; false when two depths are equal or one is NaN,
    // which leave the order to the comparison sort.
    bool SortDistinct(const std::vector<DepthKey>& keys);

    std::vector<DepthKey> m_sorted, m_scratch;  // kept to reuse their memory
};
