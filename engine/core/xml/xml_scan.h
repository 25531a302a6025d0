// The byte search the XML reader and its entity decoding share.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace xml_scan {

// The first byte from `at` on that is `a` or `b`, else `end`. Values are short, so the bytes
// are tested sixteen (then eight) at a time in a register rather than through a library
// search per value.
inline char* Find(char* at, char* end, char a, char b) {
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi8(a);
    const __m128i wantB = _mm_set1_epi8(b);
    while (end - at >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i hits =
            _mm_or_si128(_mm_cmpeq_epi8(block, wantA), _mm_cmpeq_epi8(block, wantB));
        if (const unsigned found = unsigned(_mm_movemask_epi8(hits)))
            return at + std::countr_zero(found);
        at += 16;
    }
#endif
    static_assert(std::endian::native == std::endian::little);
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHighs = 0x8080808080808080;
    while (end - at >= 8) {
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        const uint64_t x = word ^ (kOnes * static_cast<unsigned char>(a));
        const uint64_t y = word ^ (kOnes * static_cast<unsigned char>(b));
        // The lowest high bit set marks the first byte equal to `a` or `b`.
        const uint64_t found = (((x - kOnes) & ~x) | ((y - kOnes) & ~y)) & kHighs;
        if (found) return at + (std::countr_zero(found) >> 3);
        at += 8;
    }
    while (at < end && *at != a && *at != b) ++at;
    return at;
}

}  // namespace xml_scan
