/*
 * Polls a condition on the calling thread, sleeping 50 ms between checks.
 */
#include "support/wait_for.h"

#include <thread>

namespace testing_support {

bool WaitFor(const std::function<bool()>& condition) {
    return WaitFor(condition, std::chrono::seconds(30), [] { return false; });
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::steady_clock::duration guard,
             const std::function<bool()>& over) {
    const auto until = std::chrono::steady_clock::now() + guard;
    while (!condition()) {
        // The condition may have come true since the loop tested it, so it is asked once more
        // before giving up.
        if (over() || std::chrono::steady_clock::now() > until) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace testing_support
