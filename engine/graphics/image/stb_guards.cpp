#include "graphics/image/stb_guards.h"

#include <cstring>
#include <utility>

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kDefineHuffmanTables = 0xC4;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr size_t kMaxHuffmanCodes = 256;

uint32_t BigEndian(const uint8_t* p, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | p[i];
    return value;
}

// Markers without a length: start and end of image, the restart markers and TEM.
bool StandsAlone(uint8_t marker) {
    return marker == 0xD8 || marker == kEndOfImage || (marker >= 0xD0 && marker <= 0xD7) ||
           marker == 0x01;
}

// Each table: its class and slot, sixteen code counts, then one value per code.
bool CheckTableSegment(const uint8_t* p, size_t length, std::string& error) {
    while (length > 0) {
        if (length < 17) {
            error = "damaged JPEG Huffman table";
            return false;
        }
        size_t codes = 0;
        for (int i = 1; i <= 16; ++i) codes += p[i];
        if (codes > kMaxHuffmanCodes || codes > length - 17) {
            error = "damaged JPEG Huffman table";
            return false;
        }
        p += 17 + codes;
        length -= 17 + codes;
    }
    return true;
}

// The position after the entropy-coded data that starts at `at`: the next marker that is
// neither a stuffed zero nor a restart marker.
size_t SkipScanData(std::span<const uint8_t> bytes, size_t at) {
    while (at + 1 < bytes.size()) {
        if (bytes[at] == 0xFF && bytes[at + 1] != 0 && bytes[at + 1] != 0xFF &&
            !(bytes[at + 1] >= 0xD0 && bytes[at + 1] <= 0xD7)) {
            return at;
        }
        ++at;
    }
    return bytes.size();
}

}  // namespace

bool CheckJpegTables(std::span<const uint8_t> bytes, std::string& error) {
    // The decoder takes fill bytes before the start-of-image marker as before any other.
    size_t at = 1;
    if (bytes.empty() || bytes[0] != 0xFF) return true;
    while (at < bytes.size() && bytes[at] == 0xFF) ++at;
    if (at == bytes.size() || bytes[at] != 0xD8) return true;
    ++at;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xFF) {
            ++at;
            continue;
        }
        const uint8_t marker = bytes[at + 1];
        at += 2;
        if (marker == 0xFF) {
            --at;  // fill byte: the marker follows
            continue;
        }
        if (marker == kEndOfImage) return true;
        if (StandsAlone(marker)) continue;
        if (at + 2 > bytes.size()) return true;  // cut short: the decoder says so
        const size_t length = BigEndian(&bytes[at], 2);
        // The decoder reads zeros past the end, and then a table's counts from anywhere.
        if (marker == kDefineHuffmanTables && (length < 2 || at + length > bytes.size())) {
            error = "damaged JPEG Huffman table";
            return false;
        }
        if (length < 2 || at + length > bytes.size()) return true;
        if (marker == kDefineHuffmanTables &&
            !CheckTableSegment(&bytes[at + 2], length - 2, error)) {
            return false;
        }
        at += length;
        if (marker == kStartOfScan) at = SkipScanData(bytes, at);
    }
    return true;
}

bool DropEmptyPngData(std::span<const uint8_t> bytes, std::vector<uint8_t>& out) {
    if (bytes.size() < sizeof(kPngSignature) ||
        std::memcmp(bytes.data(), kPngSignature, sizeof(kPngSignature)) != 0) {
        return false;
    }
    // Length, type, data and CRC per chunk; a chunk that does not fit ends the walk, and the
    // decoder judges what is left.
    std::vector<std::pair<size_t, size_t>> kept;  // spans of the bytes to keep
    size_t at = sizeof(kPngSignature);
    size_t keptFrom = 0;
    bool dropped = false;
    while (at + 12 <= bytes.size()) {
        const size_t length = BigEndian(&bytes[at], 4);
        if (length > bytes.size() - at - 12) break;
        if (length == 0 && std::memcmp(&bytes[at + 4], "IDAT", 4) == 0) {
            kept.emplace_back(keptFrom, at);
            keptFrom = at + 12;
            dropped = true;
        }
        at += 12 + length;
    }
    if (!dropped) return false;
    kept.emplace_back(keptFrom, bytes.size());
    out.clear();
    for (const auto& [from, to] : kept) {
        out.insert(out.end(), bytes.data() + from, bytes.data() + to);
    }
    return true;
}
