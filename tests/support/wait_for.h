// Waiting in tests for something another process or thread brings about.
#pragma once

#include <chrono>
#include <functional>

namespace testing_support {

// Checks `condition` again and again until it holds; false when it still does not after about
// 30 s, so a test of something that hangs fails instead of stopping the run.
bool WaitFor(const std::function<bool()>& condition);

// The same with a guard of the caller's, ending early (with the condition's last answer) once
// `over` says that nothing will bring the condition about any more, such as a process that has
// ended.
bool WaitFor(const std::function<bool()>& condition, std::chrono::steady_clock::duration guard,
             const std::function<bool()>& over);

}  // namespace testing_support
