#include "core/random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random, SeededSequenceIsTheClassicOne) {
    // First values of the classic 214013/2531011 generator for seed 1.
    SeedRandom(1);
    EXPECT_EQ(Rand(), 41);
    EXPECT_EQ(Rand(), 18467);
    EXPECT_EQ(Rand(), 6334);
}

TEST(Random, StaysInRange) {
    SeedRandom(12345);
    for (int i = 0; i < 100000; ++i) {
        const int value = Rand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, kRandMax);
    }
}

}  // namespace
