/*
 * Pins RandomRange to the seeded generator by reseeding and replaying: plain Rand() calls supply
 * the expected values, so both the results and the number of draws per call are fixed.
 */
#include "game/location/random_range.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <vector>

#include "core/random.h"

namespace {

TEST(RandomRange, IsTheLowBoundPlusADrawModuloTheWidth) {
    struct Case {
        int a, b;
    };
    const Case cases[] = {{0, 15}, {1, 16}, {-3, 4}, {7, 8}, {0, 40000}, {INT_MIN, INT_MAX}};
    for (const Case& c : cases) {
        // Subtracted in long long because INT_MAX - INT_MIN is 4294967295, which an int cannot
        // hold.
        const long long width = static_cast<long long>(c.b) - c.a;
        SeedRandom(3);
        std::vector<int> expected;
        for (int i = 0; i < 200; ++i) expected.push_back(static_cast<int>(c.a + Rand() % width));
        SeedRandom(3);
        for (int i = 0; i < 200; ++i) {
            const int value = RandomRange(c.a, c.b);
            ASSERT_EQ(value, expected[size_t(i)]) << c.a << ".." << c.b << " draw " << i;
            ASSERT_GE(value, c.a);
            ASSERT_LT(value, c.b);
        }
    }
}

TEST(RandomRange, AnEmptyOrReversedRangeGivesItsLowBoundWithoutADraw) {
    struct Case {
        int a, b;
    };
    for (const Case& c : {Case{5, 5}, Case{5, 2}, Case{0, 0}, Case{INT_MAX, INT_MIN}}) {
        SeedRandom(9);
        EXPECT_EQ(RandomRange(c.a, c.b), c.a) << c.a << ".." << c.b;
        // Had the call drawn a number, this would be the second one after seed 9 and not the
        // first.
        const int next = Rand();
        SeedRandom(9);
        EXPECT_EQ(next, Rand()) << "no number was drawn for " << c.a << ".." << c.b;
    }
}

}  // namespace
