/*
 * Serves reads from a fixed range of a parent stream by turning the window's own position into an
 * absolute parent offset.
 */
#include "core/files/sub_stream.h"

#include <algorithm>
#include <climits>
#include <cstdint>

cSubStream::cSubStream(cStream* parent, int offset, int size)
    : m_parent(parent), m_offset(std::max(offset, 0)), m_size(parent ? std::max(size, 0) : 0) {}

int cSubStream::Read(void* buffer, int count) {
    const int wanted = std::clamp(count, 0, m_size - m_position);
    if (wanted == 0) return 0;
    // Added in 64 bits because offset plus position can pass INT_MAX; such a read returns 0 and
    // leaves the position alone.
    const int64_t at = int64_t(m_offset) + m_position;
    if (at > INT_MAX) return 0;
    const int got = std::max(m_parent->ReadAt(int(at), buffer, wanted), 0);
    m_position += got;
    return got;
}

int cSubStream::Seek(int offset, int origin) {
    m_position = ClampedSeek(m_position, m_size, offset, origin);
    return m_position;
}
