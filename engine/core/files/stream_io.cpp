/*
 * Encodes numbers and strings byte by byte, so their stored form does not depend on the machine's
 * byte order; records are copied raw. Containers are built from the string functions and those
 * from the 32-bit number functions, so a reader must take the parts in exactly the order the
 * writer put them. Variable-length reads begin with a count that is checked against the bytes
 * left. A failed read does not rewind the stream: its position stays where the failure left it.
 */
#include "core/files/stream_io.h"

namespace {

// A stored count of items, each at least `minItemBytes` long, that the stream can still hold.
bool ReadCount(cStream& stream, uint32_t minItemBytes, uint32_t& count) {
    if (!ReadUint32(stream, count)) return false;
    // The product needs 64 bits: 0x40000000 items of 4 bytes would wrap to 0 in 32. With 100 bytes
    // left, 25 such items pass and 26 do not.
    const uint64_t needed = uint64_t(count) * minItemBytes;
    return needed <= uint64_t(stream.BytesLeft());
}

bool ReadExactly(cStream& stream, void* buffer, int count) {
    return count == 0 || stream.Read(buffer, count) == count;
}

}  // namespace

void WriteUint32(cStream& stream, uint32_t value) {
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
    const unsigned char bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                                    uint8_t(value >> 24)};
    stream.Write(bytes, 4);
}

bool ReadUint32(cStream& stream, uint32_t& value) {
    unsigned char bytes[4];
    // Cleared up front, so a short read leaves 0 and not the caller's old value.
    value = 0;
    if (stream.Read(bytes, 4) != 4) return false;
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would not
    // fit after moving up 24 bits.
    value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
            uint32_t(bytes[3]) << 24;
    return true;
}

void WriteString(cStream& stream, const std::string& text) {
    WriteUint32(stream, uint32_t(text.size()));
    stream.Write(text.data(), int(text.size()));
}

bool ReadString(cStream& stream, std::string& text) {
    text.clear();
    uint32_t length = 0;
    if (!ReadCount(stream, 1, length)) return false;
    text.resize(length);
    if (ReadExactly(stream, text.data(), int(length))) return true;
    text.clear();
    return false;
}

void WriteWString(cStream& stream, const WString& text) {
    WriteUint32(stream, uint32_t(text.size()));
    std::string bytes(text.size() * 2, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        // The low half goes first: the unit 0x20AC becomes the bytes AC 20.
        bytes[2 * i] = char(text[i] & 0xFF);
        bytes[2 * i + 1] = char(text[i] >> 8);
    }
    stream.Write(bytes.data(), int(bytes.size()));
}

bool ReadWString(cStream& stream, WString& text) {
    text.clear();
    uint32_t length = 0;
    if (!ReadCount(stream, 2, length)) return false;
    std::string bytes(size_t(length) * 2, '\0');
    if (!ReadExactly(stream, bytes.data(), int(bytes.size()))) return false;
    text.resize(length);
    for (size_t i = 0; i < length; ++i) {
        // The casts to uint8_t matter where char is signed: a low byte of 0xAC would otherwise
        // extend its sign and overwrite the high half.
        text[i] = char16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
    }
    return true;
}

void WriteStringVector(cStream& stream, const std::vector<std::string>& strings) {
    WriteUint32(stream, uint32_t(strings.size()));
    for (const std::string& text : strings) WriteString(stream, text);
}

bool ReadStringVector(cStream& stream, std::vector<std::string>& strings) {
    strings.clear();
    uint32_t count = 0;
    // The smallest string takes 4 bytes, its count alone, which bounds how many strings can follow
    // before the vector is sized.
    if (!ReadCount(stream, 4, count)) return false;
    strings.resize(count);
    for (std::string& text : strings) {
        if (!ReadString(stream, text)) {
            strings.clear();
            return false;
        }
    }
    return true;
}

void WriteStringWStringMap(cStream& stream, const std::map<std::string, WString>& map) {
    WriteUint32(stream, uint32_t(map.size()));
    for (const auto& [key, value] : map) {
        WriteString(stream, key);
        WriteWString(stream, value);
    }
}

bool ReadStringWStringMap(cStream& stream, std::map<std::string, WString>& map) {
    map.clear();
    uint32_t count = 0;
    // The smallest entry is an empty key and an empty value, two counts of 4 bytes each.
    if (!ReadCount(stream, 8, count)) return false;
    std::string key;
    WString value;
    for (uint32_t i = 0; i < count; ++i) {
        if (!ReadString(stream, key) || !ReadWString(stream, value)) {
            map.clear();
            return false;
        }
        map.emplace(key, value);
    }
    return true;
}

void WriteRecords(cStream& stream, const void* records, uint32_t count, int recordSize) {
    WriteUint32(stream, count);
    stream.Write(records, int(count) * recordSize);
}

bool ReadRecords(cStream& stream, int recordSize, std::vector<char>& bytes, uint32_t& count) {
    bytes.clear();
    if (!ReadCount(stream, uint32_t(recordSize), count)) {
        // The check may fail after the stored number has already reached `count`, so it is reset
        // to agree with the empty bytes.
        count = 0;
        return false;
    }
    bytes.resize(size_t(count) * size_t(recordSize));
    if (ReadExactly(stream, bytes.data(), int(bytes.size()))) return true;
    bytes.clear();
    count = 0;
    return false;
}
