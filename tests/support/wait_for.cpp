#include "support/wait_for.h"

#include <chrono>
#include <thread>

namespace testing_support {

bool WaitFor(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 600; ++attempt) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

}  // namespace testing_support
