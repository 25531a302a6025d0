// The little-endian layouts every saved format shares: 32-bit numbers, strings (a byte count
// and the bytes), wide strings (a unit count and two bytes per unit), string vectors, string to
// wide-string maps and vectors of fixed-size records. Readers check every stored count against
// the bytes left in the stream before they allocate, and return false on a short or
// oversized read with the target left empty.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/files/stream.h"
#include "core/types.h"

void WriteUint32(cStream& stream, uint32_t value);
bool ReadUint32(cStream& stream, uint32_t& value);

void WriteString(cStream& stream, const std::string& text);
bool ReadString(cStream& stream, std::string& text);

void WriteWString(cStream& stream, const WString& text);
bool ReadWString(cStream& stream, WString& text);

void WriteStringVector(cStream& stream, const std::vector<std::string>& strings);
bool ReadStringVector(cStream& stream, std::vector<std::string>& strings);

// Entries in key order; reading empties the map first, and a repeated key keeps its first value.
void WriteStringWStringMap(cStream& stream, const std::map<std::string, WString>& map);
bool ReadStringWStringMap(cStream& stream, std::map<std::string, WString>& map);

// A count and that many raw records of `recordSize` bytes (the record layout is the caller's).
void WriteRecords(cStream& stream, const void* records, uint32_t count, int recordSize);
// Reads the count into `count` and the records into `bytes` (count * recordSize bytes).
bool ReadRecords(cStream& stream, int recordSize, std::vector<char>& bytes, uint32_t& count);

// A u32 count and that many 16-byte or 4-byte records, as the motion and model formats keep
// them. T is a plain record of exactly that size.
template <class T>
void WriteVector16(cStream& stream, const std::vector<T>& values) {
    static_assert(sizeof(T) == 16);
    WriteRecords(stream, values.data(), uint32_t(values.size()), 16);
}

template <class T>
void WriteVector4(cStream& stream, const std::vector<T>& values) {
    static_assert(sizeof(T) == 4);
    WriteRecords(stream, values.data(), uint32_t(values.size()), 4);
}

template <class T>
bool ReadRecordVector(cStream& stream, std::vector<T>& values) {
    std::vector<char> bytes;
    uint32_t count = 0;
    values.clear();
    if (!ReadRecords(stream, int(sizeof(T)), bytes, count)) return false;
    values.resize(count);
    if (count > 0) std::memcpy(values.data(), bytes.data(), bytes.size());
    return true;
}

template <class T>
bool ReadVector16(cStream& stream, std::vector<T>& values) {
    static_assert(sizeof(T) == 16);
    return ReadRecordVector(stream, values);
}

template <class T>
bool ReadVector4(cStream& stream, std::vector<T>& values) {
    static_assert(sizeof(T) == 4);
    return ReadRecordVector(stream, values);
}
