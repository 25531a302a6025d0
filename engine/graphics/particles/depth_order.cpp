#include "graphics/particles/depth_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace {

// Below this many keys the comparison sort is as quick as the radix passes.
constexpr size_t kFewKeys = 256;
constexpr int kDigitBits = 11;
constexpr uint32_t kDigits = 1u << kDigitBits;
constexpr int kPasses = 3;  // 11 + 11 + 10 bits

// The float's bits turned so that their unsigned order is the numeric order.
uint32_t Ordered(float depth) {
    const uint32_t bits = std::bit_cast<uint32_t>(depth);
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

uint32_t Digit(float depth, int pass) {
    return (Ordered(depth) >> (pass * kDigitBits)) & (kDigits - 1);
}

constexpr auto kByDepth = [](const DepthKey& a, const DepthKey& b) { return a.depth < b.depth; };

}  // namespace

void cDepthOrder::Sort(std::vector<DepthKey>& keys) {
    if (keys.size() >= kFewKeys && SortDistinct(keys)) {
        keys.swap(m_sorted);
        return;
    }
    std::sort(keys.begin(), keys.end(), kByDepth);
}

bool cDepthOrder::SortDistinct(const std::vector<DepthKey>& keys) {
    const size_t n = keys.size();
    std::array<std::array<uint32_t, kDigits>, kPasses> starts{};
    for (const DepthKey& key : keys) {
        if (key.depth != key.depth) return false;
        for (int pass = 0; pass < kPasses; ++pass) ++starts[pass][Digit(key.depth, pass)];
    }
    m_sorted.resize(n);
    m_scratch.resize(n);
    // Each pass moves the keys from `from` to the other buffer, stably by one digit; a pass
    // whose digit is the same for every key would move nothing and is left out.
    const DepthKey* from = keys.data();
    for (int pass = 0; pass < kPasses; ++pass) {
        std::array<uint32_t, kDigits>& start = starts[pass];
        if (std::find(start.begin(), start.end(), static_cast<uint32_t>(n)) != start.end())
            continue;
        uint32_t sum = 0;
        for (uint32_t& count : start) sum += std::exchange(count, sum);
        DepthKey* to = from == m_sorted.data() ? m_scratch.data() : m_sorted.data();
        for (size_t i = 0; i < n; ++i) to[start[Digit(from[i].depth, pass)]++] = from[i];
        from = to;
    }
    // Every pass skipped: all depths equal.
    if (from == keys.data()) return false;
    if (from == m_scratch.data()) m_sorted.swap(m_scratch);
    for (size_t i = 1; i < n; ++i) {
        if (!(m_sorted[i - 1].depth < m_sorted[i].depth)) return false;
    }
    return true;
}
