// Another clock's event times put onto the program's clock: the time between two events is
// kept whatever each waited before it was taken, across the other clock's wrap too.
#include "platform/event_timeline.h"

#include <gtest/gtest.h>

namespace {

TEST(EventTimeline, TheShortestWaitSetsTheShiftAndTheGapsBetweenEventsStay) {
    platform::EventTimeline timeline;
    // The first event is taken 2 s after it happened (the program was loading): until a
    // shorter wait shows, it counts as taken at once.
    EXPECT_DOUBLE_EQ(timeline.ToLocal(5000, 102.0), 102.0);
    // The next one, 2 s later, is taken within 10 ms: the clocks' shift is known from it on.
    EXPECT_NEAR(timeline.ToLocal(7000, 102.01), 102.01, 1e-9);
    // A press and its release that both waited for one slow frame keep the hold between them
    // and the times they happened at.
    const double press = timeline.ToLocal(9000, 104.5);
    const double release = timeline.ToLocal(9250, 104.5);
    EXPECT_NEAR(press, 104.01, 1e-9);
    EXPECT_NEAR(release - press, 0.25, 1e-9);
    EXPECT_LE(release, 104.5) << "an event never happens after it is taken";
}

TEST(EventTimeline, TheOtherClocksWrapAndAnEventOfAMomentBeforeGoOnSmoothly) {
    platform::EventTimeline timeline;
    const double first = timeline.ToLocal(0xFFFFFF00u, 50.0);
    const double wrapped = timeline.ToLocal(0x00000100u, 50.512);
    EXPECT_NEAR(wrapped - first, 0.512, 1e-9);
    const double before = timeline.ToLocal(0x000000F0u, 50.6);
    EXPECT_NEAR(wrapped - before, 0.016, 1e-9);
}

}  // namespace
