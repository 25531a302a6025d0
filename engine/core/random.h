// The one random generator of the program. Every place that wants "rand()" calls Rand(),
// so a test can seed it and get the same sequence on every machine.
#pragma once

#include <cstdint>

constexpr int kRandMax = 32767;

// Restarts the sequence; the program seeds it once from the time at start-up.
void SeedRandom(uint32_t seed);

// Next number in 0..kRandMax. Safe to call from any thread.
int Rand();
