#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "scene/draw_order.h"

namespace {

std::vector<uint32_t> Expected(const std::vector<uint64_t>& keys) {
    std::vector<uint32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
    return order;
}

std::vector<uint32_t> Sorted(cDrawOrder& order, const std::vector<uint64_t>& keys) {
    order.Clear();
    for (const uint64_t key : keys) order.Add(key);
    return order.Sort();
}

TEST(DrawOrder, SortsByKeyAndKeepsTheAddedOrderOfEqualKeys) {
    cDrawOrder order;
    const std::vector<std::vector<uint64_t>> frames = {
        {},
        {5},
        {3, 1, 2, 1, 3},
        {0x0100000000000000u, 0xff, 0x0100000000000000u, 0},
        {7, 7, 7, 7},
    };
    for (const std::vector<uint64_t>& keys : frames) EXPECT_EQ(Sorted(order, keys), Expected(keys));
}

TEST(DrawOrder, KeysAddedAfterASortFollowTheSortedOnes) {
    cDrawOrder order;
    EXPECT_EQ(Sorted(order, {3, 1, 2, 1}), (std::vector<uint32_t>{1, 3, 2, 0}));
    // The list now stands as 1, 1, 2, 3; a new 2 goes after the 2 already there.
    order.FollowSortedOrder();
    order.Add(2);
    EXPECT_EQ(order.Sort(), (std::vector<uint32_t>{0, 1, 2, 4, 3}));
}

// Frames after frames, each changed from the one before as a scene changes (an object moves,
// changes layer, comes or goes) or not at all: the order is always what a fresh sort gives.
TEST(DrawOrder, EveryFrameGetsTheOrderOfItsOwnKeys) {
    std::mt19937 random(11);
    std::vector<uint64_t> keys(40);
    for (uint64_t& key : keys) key = random() % 16;
    cDrawOrder order;
    for (int frame = 0; frame < 400; ++frame) {
        switch (random() % 5) {
            case 0:  // still
                break;
            case 1:  // one entry gets another depth or layer
                keys[random() % keys.size()] = (uint64_t{random() % 4} << 32) | (random() % 16);
                break;
            case 2:  // an entry comes
                keys.insert(keys.begin() + random() % (keys.size() + 1), random() % 16);
                break;
            case 3:  // an entry goes
                if (!keys.empty()) keys.erase(keys.begin() + random() % keys.size());
                break;
            case 4:  // two entries trade places in the walk
                if (keys.size() > 1) std::swap(keys[random() % keys.size()], keys[0]);
                break;
        }
        ASSERT_EQ(Sorted(order, keys), Expected(keys)) << "frame " << frame;
    }
}

}  // namespace
