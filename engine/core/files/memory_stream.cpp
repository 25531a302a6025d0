#include "core/files/memory_stream.h"

#include <algorithm>
#include <cstring>

cMemoryStream::cMemoryStream(cStream& source) {
    ReadFrom(source);
}

cMemoryStream::cMemoryStream(const cMemoryStream& other) {
    *this = other;
}

cMemoryStream& cMemoryStream::operator=(const cMemoryStream& other) {
    if (this == &other) return *this;
    char* copy = other.m_size > 0 ? new char[size_t(other.m_size)] : nullptr;
    if (copy) std::memcpy(copy, other.m_buffer, size_t(other.m_size));
    delete[] m_buffer;
    m_buffer = copy;
    m_size = m_capacity = other.m_size;
    m_position = other.m_position;
    m_name = other.m_name;
    return *this;
}

cMemoryStream::~cMemoryStream() {
    delete[] m_buffer;
}

void cMemoryStream::ReadFrom(cStream& source) {
    m_name = source.GetName();
    SetSize(std::max(source.GetSize(), 0));
    source.Seek(0, kSeekBegin);
    const int got = source.Read(m_buffer, m_size);
    SetSize(std::max(got, 0));
    m_position = 0;
}

char* cMemoryStream::TakeData() {
    char* data = m_buffer;
    m_buffer = nullptr;
    m_size = 0;
    m_capacity = 0;
    return data;
}

void cMemoryStream::Reserve(int capacity) {
    if (capacity <= m_capacity) return;
    char* grown = new char[capacity];
    if (m_size > 0) std::memcpy(grown, m_buffer, size_t(m_size));
    delete[] m_buffer;
    m_buffer = grown;
    m_capacity = capacity;
}

void cMemoryStream::SetSize(int size) {
    size = std::max(size, 0);
    Reserve(size);
    if (size > m_size) std::memset(m_buffer + m_size, 0, size_t(size - m_size));
    m_size = size;
    m_position = std::min(m_position, m_size);
}

int cMemoryStream::Read(void* buffer, int count) {
    // After TakeData the position may lie past the end: nothing is left to read there.
    if (m_position >= m_size) return 0;
    const int got = std::clamp(count, 0, m_size - m_position);
    if (got > 0) std::memcpy(buffer, m_buffer + m_position, size_t(got));
    m_position += got;
    return got;
}

int cMemoryStream::Write(const void* buffer, int count) {
    if (count <= 0) return 0;
    const int end = m_position + count;
    if (end > m_size) {
        // Many small writes append to saved files; doubling keeps that linear.
        if (end > m_capacity) Reserve(std::max(end, m_capacity * 2));
        // A position past the end (after TakeData) leaves a gap, zero-filled as SetSize does.
        if (m_position > m_size) std::memset(m_buffer + m_size, 0, size_t(m_position - m_size));
        m_size = end;
    }
    std::memcpy(m_buffer + m_position, buffer, size_t(count));
    m_position = end;
    return count;
}

int cMemoryStream::Seek(int offset, int origin) {
    m_position = ClampedSeek(m_position, m_size, offset, origin);
    return m_position;
}

int cMemoryStream::CopyFrom(cStream* source, unsigned count) {
    const int wanted = CopyCount(source, count);
    if (wanted <= 0) return m_position;
    // The size grows by the count; a position past the end (after TakeData) grows it to
    // cover the position too, with the gap zero-filled.
    const int start = m_position;
    const int grown = std::max(m_size, start) + wanted;
    SetSize(grown);
    const int got = std::max(source->Read(m_buffer + start, wanted), 0);
    // A source shorter than it claimed: drop the tail that was never filled.
    SetSize(grown - (wanted - got));
    m_position = std::min(start + got, m_size);
    return m_position;
}

int cMemoryStream::ReadAt(int offset, void* buffer, int count) {
    if (offset < 0 || offset >= m_size) return 0;
    const int got = std::clamp(count, 0, m_size - offset);
    std::memcpy(buffer, m_buffer + offset, size_t(got));
    return got;
}
