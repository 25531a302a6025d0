#include "graphics/image/tga_guard.h"

#include "graphics/image/image_bytes.h"

using image_bytes::U16;
using image_bytes::Fail;

namespace {

constexpr size_t kHeader = 18;
constexpr uint8_t kMapped = 1, kMappedRunLength = 9;
constexpr uint64_t kLastIndex = 0xffff;

// The header fields of a colour-mapped TGA the decoder reads (entries of 8, 15, 16, 24 or 32
// bits, indices of 8 or 16); false for other bytes, which are the decoder's to judge.
struct MappedTga {
    size_t mapAt = 0;
    uint64_t first = 0, length = 0, entryBytes = 0, indexBytes = 0, pixels = 0;
    bool runLength = false;

    bool Read(std::span<const uint8_t> bytes) {
        if (bytes.size() < kHeader || bytes[1] != 1) return false;
        if (bytes[2] != kMapped && bytes[2] != kMappedRunLength) return false;
        const unsigned entryBits = bytes[7], indexBits = bytes[16];
        if (entryBits != 8 && entryBits != 15 && entryBits != 16 && entryBits != 24 &&
            entryBits != 32) {
            return false;
        }
        if (indexBits != 8 && indexBits != 16) return false;
        mapAt = kHeader + bytes[0];
        first = U16(bytes, 3);
        length = U16(bytes, 5);
        entryBytes = (entryBits + 7) / 8;
        indexBytes = indexBits / 8;
        pixels = uint64_t{U16(bytes, 12)} * U16(bytes, 14);
        runLength = bytes[2] == kMappedRunLength;
        return true;
    }

    size_t DataAt() const { return mapAt + size_t(length * entryBytes); }
};

// Whether the run-length packets from `at` paint `pixels` pixels: a header byte (the top bit
// for a run), then one index for a run or as many as the packet counts.
bool PacketsHold(std::span<const uint8_t> bytes, size_t at, uint64_t pixels,
                 uint64_t indexBytes) {
    uint64_t painted = 0;
    while (painted < pixels) {
        if (at >= bytes.size()) return false;
        const uint64_t count = (bytes[at] & 127u) + 1;
        const uint64_t data = (bytes[at] & 128u) ? indexBytes : count * indexBytes;
        if (data > bytes.size() - at - 1) return false;
        at += 1 + size_t(data);
        painted += count;
    }
    return true;
}

// The file with `first` black entries before its map and the map's first entry field 0.
std::vector<uint8_t> Rebased(std::span<const uint8_t> bytes, const MappedTga& tga) {
    std::vector<uint8_t> out(bytes.begin(), bytes.begin() + std::ptrdiff_t(tga.mapAt));
    const uint64_t length = tga.first + tga.length;
    out[3] = out[4] = 0;
    out[5] = static_cast<uint8_t>(length & 0xff);
    out[6] = static_cast<uint8_t>(length >> 8);
    std::vector<uint8_t> black(size_t(tga.entryBytes), 0);
    if (tga.entryBytes == 4) black[3] = 255;  // B, G, R, A
    for (uint64_t i = 0; i < tga.first; ++i) out.insert(out.end(), black.begin(), black.end());
    out.insert(out.end(), bytes.begin() + std::ptrdiff_t(tga.mapAt), bytes.end());
    return out;
}

}  // namespace

bool CheckTgaColourMap(std::span<const uint8_t> bytes, std::vector<uint8_t>& rebased,
                       std::string& error) {
    rebased.clear();
    MappedTga tga;
    if (!tga.Read(bytes)) return true;
    if (tga.mapAt > bytes.size() || tga.length * tga.entryBytes > bytes.size() - tga.mapAt) {
        return Fail(error, "tga: colour map cut short");
    }
    if (tga.first + tga.length > kLastIndex) {
        return Fail(error, "tga: colour map past the last index");
    }
    const size_t dataAt = tga.DataAt();
    const bool whole = tga.runLength
                           ? PacketsHold(bytes, dataAt, tga.pixels, tga.indexBytes)
                           : tga.pixels * tga.indexBytes <= bytes.size() - dataAt;
    if (!whole) return Fail(error, "tga: pixel data cut short");
    if (tga.first != 0) rebased = Rebased(bytes, tga);
    return true;
}
