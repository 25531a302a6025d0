// The particle draw order sorted by depth: whatever the depths (spread, crowded with equal
// values, all equal, signed zeros, NaN, few or many), the order is the very one the comparison
// sort of the depth alone gives, equal depths included.
#include "graphics/particles/depth_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/random.h"

namespace {

// The slot records where a key stood before sorting. Depths are asked for in index order, once
// each.
std::vector<DepthKey> Keys(size_t n, const std::function<float(size_t)>& depth) {
    std::vector<DepthKey> keys;
    for (size_t i = 0; i < n; ++i) keys.push_back({depth(i), static_cast<uint32_t>(i)});
    return keys;
}

// Comparing slots instead of depths exposes a different order among equal depths, and avoids NaN,
// which is unequal even to itself.
std::vector<uint32_t> Slots(const std::vector<DepthKey>& keys) {
    std::vector<uint32_t> slots;
    for (const DepthKey& key : keys) slots.push_back(key.slot);
    return slots;
}

// Gives values centred on zero, about half the range to either side.
float Spread(float range) {
    return range * (static_cast<float>(Rand()) / kRandMax - 0.5f);
}

TEST(DepthOrder, GivesTheComparisonSortsOrderForEveryKindOfDepths) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        size_t n;
        std::function<float(size_t)> depth;
    };
    // The shuffled depths are distinct because 10007 is prime and larger than the count, so no two
    // indices share a remainder. The case of every size spans exponents -100 to 99 with a third of
    // the values negative.
    const Case cases[] = {
        {"spread", 10000, [](size_t) { return Spread(600); }},
        {"spread and nearly in order", 10000,
         [](size_t i) { return static_cast<float>(i) * 0.01f + Spread(2); }},
        {"distinct, shuffled", 10000,
         [](size_t i) { return static_cast<float>((i * 7919) % 10007) * 0.37f - 1800; }},
        {"distinct, of every size and sign", 10000,
         [](size_t i) {
             const float size =
                 std::ldexp(1.0f + static_cast<float>(i % 97) / 97, int(i % 200) - 100);
             return i % 3 ? size : -size;
         }},
        {"crowded", 10000, [](size_t) { return std::floor(Spread(40)); }},
        {"one pair equal", 5000,
         [](size_t i) { return i == 4000 ? 1.5f
                               : i == 17 ? 1.5f
                                         : static_cast<float>(i) * 3; }},
        {"all equal", 3000, [](size_t) { return 0.0f; }},
        {"signed zeros", 1000, [](size_t i) { return i % 2 ? -0.0f : static_cast<float>(i); }},
        {"a NaN", 1000, [nan](size_t i) { return i == 500 ? nan : Spread(100); }},
        {"few", 40, [](size_t) { return Spread(10); }},
        {"none", 0, [](size_t) { return 0.0f; }},
    };
    // A fixed seed gives the random cases the same depths on each run.
    SeedRandom(3);
    // One sorter serves all cases, so it also has to cope with large inputs followed by small and
    // empty ones.
    cDepthOrder order;
    for (const Case& c : cases) {
        std::vector<DepthKey> ours = Keys(c.n, c.depth);
        std::vector<DepthKey> reference = ours;
        // std::sort promises no order among equal depths, so both sorts must start from the same
        // sequence for their slots to be comparable.
        std::sort(reference.begin(), reference.end(),
                  [](const DepthKey& a, const DepthKey& b) { return a.depth < b.depth; });
        // Twice: the second sort reuses the buffers of the first.
        for (int round = 0; round < 2; ++round) {
            // Sort works in place, so each round takes a fresh unsorted copy.
            std::vector<DepthKey> keys = ours;
            order.Sort(keys);
            EXPECT_EQ(Slots(keys), Slots(reference)) << c.name << " round " << round;
        }
    }
}

}  // namespace
