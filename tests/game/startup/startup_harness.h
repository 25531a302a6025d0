// The game's start-up without a window: the sample game's data (built once per test program),
// the recording render device, the services in their start-up order, a profile folder of the
// test's own, and frames driven with fixed times and injected input events at logical screen
// points (y downwards). The texts, the fonts and the camera are the start-up's to load.
#pragma once

#include "support/sample_game_fixture.h"

namespace startup_test {

class StartupHarness : public testing_support::SampleGameFixture {
protected:
    // withSplash: the splash group is loaded as well.
    explicit StartupHarness(bool withSplash = true);

    // The application's close request, as the window's close button sends it.
    static void RequestClose();
};

}  // namespace startup_test
