#include "core/random.h"

#include <mutex>

namespace {

// The linear congruential generator whose range and sequence callers were tuned with.
std::mutex g_randomLock;
uint32_t g_randomState = 1;

}  // namespace

void SeedRandom(uint32_t seed) {
    std::lock_guard<std::mutex> lock(g_randomLock);
    g_randomState = seed;
}

int Rand() {
    std::lock_guard<std::mutex> lock(g_randomLock);
    g_randomState = g_randomState * 214013u + 2531011u;
    return static_cast<int>((g_randomState >> 16) & 0x7FFF);
}
