// What every reader of a picture file's bytes needs: little-endian fields read at an offset the
// caller has checked against what is left, the failure that names its reason, and the opaque
// picture that stands for one whose alpha was left unset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace image_bytes {

inline uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

inline uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
           uint32_t{b[at + 3]} << 24;
}

// Sets the reason and returns false, for `return Fail(error, "...")`.
inline bool Fail(std::string& error, const char* reason) {
    error = reason;
    return false;
}

// Every pixel of B, G, R, A bytes opaque.
inline void MakeOpaque(std::vector<uint8_t>& bgra) {
    for (size_t i = 3; i < bgra.size(); i += 4) bgra[i] = 255;
}

}  // namespace image_bytes
