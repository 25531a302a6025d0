// Waiting in tests for something another process or thread brings about.
#pragma once

#include <functional>

namespace testing_support {

// Checks `condition` again and again until it holds; false when it still does not after about
// 30 s, so a test of something that hangs fails instead of stopping the run.
bool WaitFor(const std::function<bool()>& condition);

}  // namespace testing_support
