#include "graphics/image/stb_guards.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kDefineHuffmanTables = 0xC4;
constexpr uint8_t kProgressiveFrame = 0xC2;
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

// The Huffman tables defined so far, one bit per class (DC 0, AC 1) and slot (0..3).
unsigned TableBit(unsigned tableClass, unsigned slot) {
    return 1u << (tableClass * 4 + slot);
}

// Each table: its class and slot, sixteen code counts, then one value per code. Adds the
// tables it defines to `defined`.
bool CheckTableSegment(const uint8_t* p, size_t length, unsigned& defined, std::string& error) {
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
        // A class or slot out of range is the decoder's to refuse.
        if (p[0] >> 4 <= 1 && (p[0] & 15) <= 3) defined |= TableBit(p[0] >> 4, p[0] & 15);
        p += 17 + codes;
        length -= 17 + codes;
    }
    return true;
}

// A scan header (at `header`, its segment length `length`): its component count, a table
// selector byte per component, then the spectral range and the approximation bits. The decoder
// reads a table no segment defined from memory it never set, so every table the scan decodes
// with must be defined before it: in a baseline scan each component's DC and AC tables; in a
// progressive one the DC table of a first DC scan (a refinement reads plain bits) or the AC
// table of an AC scan. Past the end of the file the decoder reads zeros, and so does this. A
// header whose length does not fit its count, or a selector out of range, is the decoder's to
// refuse.
bool CheckScanTables(std::span<const uint8_t> bytes, size_t header, size_t length,
                     bool progressive, unsigned defined, std::string& error) {
    auto byteAt = [&](size_t i) -> unsigned {
        return header + i < bytes.size() ? bytes[header + i] : 0u;
    };
    const size_t components = byteAt(0);
    if (components < 1 || components > 4 || length != 6 + 2 * components) return true;
    const unsigned spectralStart = byteAt(1 + 2 * components);
    const unsigned approximationHigh = byteAt(3 + 2 * components) >> 4;
    const bool usesDc = !progressive || (spectralStart == 0 && approximationHigh == 0);
    const bool usesAc = !progressive || spectralStart != 0;
    for (size_t i = 0; i < components; ++i) {
        const unsigned dc = byteAt(2 + 2 * i) >> 4, ac = byteAt(2 + 2 * i) & 15;
        if (dc > 3 || ac > 3) continue;
        if ((usesDc && !(defined & TableBit(0, dc))) || (usesAc && !(defined & TableBit(1, ac)))) {
            error = "JPEG scan without its Huffman table";
            return false;
        }
    }
    return true;
}

// The frame headers the decoder reads (baseline, extended, progressive) and the other start-
// of-frame kinds, which it refuses.
bool IsStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != kDefineHuffmanTables && marker != 0xC8 &&
           marker != 0xCC;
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

// Deflate's best: a 258-byte match in two bits.
constexpr uint64_t kDeflateRatio = 1032;

// Samples a pixel by PNG colour type (grey, -, RGB, palette, grey and alpha, -, RGBA); an
// unknown type counts as the widest, which the decoder refuses anyway.
uint64_t PngChannels(uint8_t colourType) {
    switch (colourType) {
        case 0: case 3: return 1;
        case 4: return 2;
        case 2: return 3;
        default: return 4;
    }
}

// The bytes of a PNG's rows before compression: per row a filter byte and the samples, rounded
// up to whole bytes; an interlaced picture has those rows in each of its seven passes.
uint64_t PngRawBytes(uint64_t width, uint64_t height, uint64_t bitsPerPixel, bool interlaced) {
    const auto rows = [&](uint64_t w, uint64_t h) {
        return w == 0 || h == 0 ? 0 : h * (1 + (w * bitsPerPixel + 7) / 8);
    };
    if (!interlaced) return rows(width, height);
    // Adam7: each pass's first column and row, and its steps.
    constexpr uint64_t kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    uint64_t total = 0;
    for (const auto& [x, y, dx, dy] : kPasses) {
        const uint64_t w = width > x ? (width - x + dx - 1) / dx : 0;
        const uint64_t h = height > y ? (height - y + dy - 1) / dy : 0;
        total += rows(w, h);
    }
    return total;
}

bool IsPng(std::span<const uint8_t> bytes) {
    return bytes.size() >= sizeof(kPngSignature) &&
           std::memcmp(bytes.data(), kPngSignature, sizeof(kPngSignature)) == 0;
}

}  // namespace

bool FileCanHold(std::span<const uint8_t> bytes, int width, int height) {
    const uint64_t pixels = uint64_t(width > 0 ? width : 0) * uint64_t(height > 0 ? height : 0);
    const uint64_t size = bytes.size();
    // The header chunk: length, "IHDR", width, height, bit depth, colour type, compression,
    // filter, interlace.
    constexpr size_t kHeaderEnd = 8 + 8 + 13;
    if (IsPng(bytes) && size >= kHeaderEnd && std::memcmp(&bytes[12], "IHDR", 4) == 0) {
        const uint64_t depth = std::max<uint64_t>(bytes[24], 1);
        const uint64_t raw = PngRawBytes(uint64_t(width), uint64_t(height),
                                         depth * PngChannels(bytes[25]), bytes[28] != 0);
        return raw <= size * kDeflateRatio;
    }
    // A JPEG: a few bits an 8x8 block.
    return pixels <= size * kDeflateRatio;
}

bool CheckJpegTables(std::span<const uint8_t> bytes, std::string& error) {
    // The decoder takes fill bytes before the start-of-image marker as before any other.
    size_t at = 1;
    if (bytes.empty() || bytes[0] != 0xFF) return true;
    while (at < bytes.size() && bytes[at] == 0xFF) ++at;
    if (at == bytes.size() || bytes[at] != 0xD8) return true;
    ++at;
    unsigned defined = 0;
    bool progressive = false;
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
        if (marker == kStartOfScan &&
            !CheckScanTables(bytes, at + 2, length, progressive, defined, error)) {
            return false;
        }
        if (length < 2 || at + length > bytes.size()) return true;
        if (marker == kDefineHuffmanTables &&
            !CheckTableSegment(&bytes[at + 2], length - 2, defined, error)) {
            return false;
        }
        if (IsStartOfFrame(marker)) progressive = marker == kProgressiveFrame;
        at += length;
        if (marker == kStartOfScan) at = SkipScanData(bytes, at);
    }
    return true;
}

bool DropEmptyPngData(std::span<const uint8_t> bytes, std::vector<uint8_t>& out) {
    if (!IsPng(bytes)) return false;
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
