#include "game/location/random_range.h"

#include "core/random.h"

int RandomRange(int a, int b) {
    if (b <= a) return a;
    // The width in a wider type, so that the full int range cannot overflow.
    const long long width = static_cast<long long>(b) - a;
    return static_cast<int>(a + Rand() % width);
}
