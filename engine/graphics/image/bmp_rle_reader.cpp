#include "graphics/image/bmp_rle_reader.h"

#include <array>
#include <cstring>

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;  // the smallest header with a compression field
constexpr uint32_t kRle8 = 1, kRle4 = 2;
constexpr uint64_t kPixelsPerByte = 256;

uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
           uint32_t{b[at + 3]} << 24;
}

uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

struct Header {
    uint32_t compression = 0;
    int width = 0, height = 0;
    std::array<std::array<uint8_t, 4>, 256> palette{};  // B, G, R, A
    std::span<const uint8_t> runs;
};

bool Fail(std::string& error, const char* reason) {
    error = reason;
    return false;
}

bool ReadHeader(std::span<const uint8_t> bytes, Header& header, std::string& error) {
    const uint32_t infoSize = U32(bytes, kFileHeader);
    if (infoSize < kInfoHeader || infoSize > bytes.size() - kFileHeader) {
        return Fail(error, "bmp: header cut short");
    }
    header.compression = U32(bytes, 30);
    const uint16_t bits = U16(bytes, 28);
    if (bits != (header.compression == kRle8 ? 8 : 4)) {
        return Fail(error, "bmp: run-length data of the wrong pixel size");
    }
    const auto width = static_cast<int32_t>(U32(bytes, 18));
    const auto height = static_cast<int32_t>(U32(bytes, 22));
    // Run-length pictures are stored from the bottom up only.
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        return Fail(error, "image size out of range");
    }
    header.width = width;
    header.height = height;
    const uint64_t maxColours = uint64_t{1} << bits;
    const uint64_t colours = U32(bytes, 46) == 0 ? maxColours : U32(bytes, 46);
    const uint64_t dataOffset = U32(bytes, 10);
    const uint64_t paletteStart = kFileHeader + infoSize;
    if (colours > maxColours) return Fail(error, "bmp: palette larger than its pixels index");
    if (dataOffset > bytes.size()) return Fail(error, "bmp: pixel data past the file's end");
    if (paletteStart + 4 * colours > dataOffset) return Fail(error, "bmp: palette cut short");
    for (size_t i = 0; i < colours; ++i) {
        std::memcpy(header.palette[i].data(), &bytes[paletteStart + 4 * i], 3);
        header.palette[i][3] = 255;
    }
    for (size_t i = colours; i < header.palette.size(); ++i) header.palette[i] = {0, 0, 0, 255};
    header.runs = bytes.subspan(dataOffset);
    if (uint64_t(width) * uint64_t(height) > kPixelsPerByte * bytes.size()) {
        return Fail(error, "image size larger than its file can hold");
    }
    return true;
}

// Paints the runs into `image` (transparent black, of the header's size) from its bottom row.
class cRunPainter {
public:
    cRunPainter(const Header& header, Image& image) : m_header(header), m_image(image) {}

    bool Paint(std::string& error) {
        const std::span<const uint8_t> runs = m_header.runs;
        size_t at = 0;
        while (runs.size() - at >= 2) {
            const uint8_t count = runs[at], value = runs[at + 1];
            at += 2;
            if (count > 0) {
                if (!Run(count, value, error)) return false;
                continue;
            }
            switch (value) {
                case 0:  // end of the row
                    m_x = 0;
                    if (m_y < m_header.height) ++m_y;
                    break;
                case 1:  // end of the picture
                    return true;
                case 2:  // skip right and up
                    if (runs.size() - at < 2) return Fail(error, "bmp: run-length data cut short");
                    m_x += runs[at];
                    m_y += runs[at + 1];
                    at += 2;
                    if (m_x > m_header.width || m_y > m_header.height) {
                        return Fail(error, "bmp: run-length skip past the picture's edge");
                    }
                    break;
                default:
                    if (!Literal(value, runs.subspan(at), at, error)) return false;
                    break;
            }
        }
        // The end mark may be left out once every row has ended.
        if (m_y >= m_header.height) return true;
        return Fail(error, "bmp: run-length data cut short");
    }

private:
    // `count` pixels of one byte: one index (RLE8) or two alternating (RLE4).
    bool Run(int count, uint8_t value, std::string& error) {
        for (int i = 0; i < count; ++i) {
            const uint8_t index = Rle8() ? value : (i % 2 == 0 ? value >> 4 : value & 15);
            if (!Put(index, error)) return false;
        }
        return true;
    }

    // `count` indices that follow, a byte (RLE8) or a nibble (RLE4) each, padded to an even
    // number of bytes.
    bool Literal(int count, std::span<const uint8_t> rest, size_t& at, std::string& error) {
        const size_t length = Rle8() ? size_t(count) : (size_t(count) + 1) / 2;
        const size_t padded = (length + 1) & ~size_t{1};
        if (rest.size() < padded) return Fail(error, "bmp: run-length data cut short");
        for (int i = 0; i < count; ++i) {
            const uint8_t byte = rest[Rle8() ? size_t(i) : size_t(i) / 2];
            const uint8_t index = Rle8() ? byte : (i % 2 == 0 ? byte >> 4 : byte & 15);
            if (!Put(index, error)) return false;
        }
        at += padded;
        return true;
    }

    bool Put(uint8_t index, std::string& error) {
        if (m_y >= m_header.height) return Fail(error, "bmp: run-length data past the top row");
        if (m_x < m_header.width) {
            std::memcpy(m_image.Pixel(m_x, m_header.height - 1 - m_y),
                        m_header.palette[index].data(), 4);
            ++m_x;
        }
        return true;
    }

    bool Rle8() const { return m_header.compression == kRle8; }

    const Header& m_header;
    Image& m_image;
    int m_x = 0, m_y = 0;
};

}  // namespace

bool IsRleBmp(std::span<const uint8_t> bytes) {
    if (bytes.size() < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M') {
        return false;
    }
    const uint32_t compression = U32(bytes, 30);
    return U32(bytes, kFileHeader) >= kInfoHeader && (compression == kRle8 || compression == kRle4);
}

bool ReadRleBmp(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    out = Image{};
    if (!IsRleBmp(bytes)) return Fail(error, "bmp: not run-length compressed");
    Header header;
    if (!ReadHeader(bytes, header, error)) return false;
    Image image;
    image.width = header.width;
    image.height = header.height;
    image.bgra.assign(size_t(header.width) * size_t(header.height) * 4, 0);
    if (!cRunPainter(header, image).Paint(error)) return false;
    out = std::move(image);
    return true;
}
