/*
 * Puts a hint charge at a start value, makes one change to it and checks the value together with
 * the full and spent flags. The start value is set with Restore, which is itself one of the
 * changes under test, so an error there can fail other rows too.
 */
#include "game/progress/hint_charge.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// What each call does to a charge that starts at a given value.
enum class Call { kAdvance, kSpend, kFill, kRestore };

struct Case {
    const char* what;
    float start;
    Call call;
    float argument;  // dt for kAdvance, the value for kRestore
    float value;
    bool full;
    bool spent;
};

// Spending and filling take no amount, so the argument is ignored for them.
void Apply(cHintCharge& charge, Call call, float argument) {
    switch (call) {
        case Call::kAdvance:
            charge.Advance(argument);
            break;
        case Call::kSpend:
            charge.Spend();
            break;
        case Call::kFill:
            charge.Fill();
            break;
        case Call::kRestore:
            charge.Restore(argument);
            break;
    }
}

TEST(HintCharge, EveryChangeKeepsItFromZeroToOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The charge grows by 1/50 a second: 25 s give 0.5 and a frame of 1/60 s gives 1/3000. From
    // 0.9, ten seconds would reach 1.1 and stop at 1; from 0.01, five seconds back would reach
    // -0.09 and stop at 0.
    const Case cases[] = {
        {"fills from empty in 50 s", 0.0f, Call::kAdvance, 50.0f, 1.0f, true, false},
        {"half way in 25 s", 0.0f, Call::kAdvance, 25.0f, 0.5f, false, false},
        {"a frame's growth leaves it no longer spent", 0.0f, Call::kAdvance, 1.0f / 60.0f,
         1.0f / 3000.0f, false, false},
        {"stops at full", 0.9f, Call::kAdvance, 10.0f, 1.0f, true, false},
        {"stays full", 1.0f, Call::kAdvance, 1.0f, 1.0f, true, false},
        {"no time, no growth", 0.3f, Call::kAdvance, 0.0f, 0.3f, false, false},
        {"a step back stops at empty", 0.01f, Call::kAdvance, -5.0f, 0.0f, false, true},
        {"a hint spends it all", 0.7f, Call::kSpend, 0.0f, 0.0f, false, true},
        {"a cheat fills it", 0.2f, Call::kFill, 0.0f, 1.0f, true, false},
        {"a saved value comes back", 0.0f, Call::kRestore, 0.25f, 0.25f, false, false},
        {"a saved value above full", 0.5f, Call::kRestore, 2.0f, 1.0f, true, false},
        {"a saved value below empty", 0.5f, Call::kRestore, -0.5f, 0.0f, false, true},
        {"a saved infinity", 0.5f, Call::kRestore, infinity, 1.0f, true, false},
        {"a saved value that is no number", 0.5f, Call::kRestore, nan, 0.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cHintCharge charge;
        charge.Restore(c.start);
        Apply(charge, c.call, c.argument);
        EXPECT_FLOAT_EQ(charge.Value(), c.value);
        // The flags belong to the exact ends, so even a single frame's growth must clear the spent
        // flag.
        EXPECT_EQ(charge.IsFull(), c.full);
        EXPECT_EQ(charge.IsSpent(), c.spent);
    }
}

TEST(HintCharge, StartsSpent) {
    // No Restore here: the charge is checked just as it is constructed.
    const cHintCharge charge;
    EXPECT_EQ(charge.Value(), 0.0f);
    EXPECT_TRUE(charge.IsSpent());
}

}  // namespace
