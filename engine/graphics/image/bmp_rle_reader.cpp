/*
 * Decodes run-length BMPs by moving a cursor over the picture and painting palette entries where
 * it passes. ReadRleBmp first confirms the compression, then ReadHeader limits the pixel size, row
 * order and picture size before the image is allocated. cRunPainter takes the data in pairs of
 * bytes and sends runs and literals through Put, the one place that writes pixels, while escapes
 * move the cursor or end the picture. The output is filled only after Paint succeeds.
 */
#include "graphics/image/bmp_rle_reader.h"

#include <cstring>

#include "graphics/image/bmp_header.h"
#include "graphics/image/image_bytes.h"

using image_bytes::Fail;

namespace {

constexpr uint64_t kPixelsPerByte = 256;

bool ReadHeader(std::span<const uint8_t> bytes, BmpHeader& header, std::string& error) {
    if (!ReadBmpHeader(bytes, header, error)) return false;
    // Whatever is not RLE8 counts as RLE4 here, so the caller must first rule out other
    // compressions with IsRleBmp.
    if (header.bits != (header.compression == kBmpRle8 ? 8 : 4)) {
        return Fail(error, "bmp: run-length data of the wrong pixel size");
    }
    if (header.topDown) return Fail(error, "bmp: run-length data stored from the top down");
    // A file of 1000 bytes may claim at most 256000 pixels.
    if (uint64_t(header.width) * uint64_t(header.height) > kPixelsPerByte * bytes.size()) {
        return Fail(error, "image size larger than its file can hold");
    }
    return true;
}

// Paints the runs into `image` (transparent black, of the header's size) from its bottom row.
class cRunPainter {
public:
    cRunPainter(const BmpHeader& header, Image& image) : m_header(header), m_image(image) {}

    bool Paint(std::string& error) {
        const std::span<const uint8_t> runs = m_header.pixels;
        size_t at = 0;
        // Each advance of the offset is checked against the bytes left, so the subtraction cannot
        // wrap below zero.
        while (runs.size() - at >= 2) {
            const uint8_t count = runs[at], value = runs[at + 1];
            at += 2;
            // A pair with a count is a run: 3 and 7 paint index 7 three times in RLE8. After a
            // zero count the second byte is an escape or, from 3 up, the length of a literal.
            if (count > 0) {
                if (!Run(count, value, error)) return false;
                continue;
            }
            switch (value) {
                case 0:  // end of the row
                    m_x = 0;
                    // Surplus row ends stop at the height, so one after the top row changes
                    // nothing.
                    if (m_y < m_header.height) ++m_y;
                    break;
                case 1:  // end of the picture
                    return true;
                case 2:  // skip right and up
                    if (runs.size() - at < 2) return Fail(error, "bmp: run-length data cut short");
                    m_x += runs[at];
                    m_y += runs[at + 1];
                    at += 2;
                    // Landing exactly on an edge is allowed, since Put drops pixels beyond the row
                    // and rejects those above the top row.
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
            // In RLE4 a run of 5 with the byte 0x12 paints 1, 2, 1, 2, 1.
            const uint8_t index = Rle8() ? value : (i % 2 == 0 ? value >> 4 : value & 15);
            if (!Put(index, error)) return false;
        }
        return true;
    }

    // `count` indices that follow, a byte (RLE8) or a nibble (RLE4) each, padded to an even
    // number of bytes.
    bool Literal(int count, std::span<const uint8_t> rest, size_t& at, std::string& error) {
        const size_t length = Rle8() ? size_t(count) : (size_t(count) + 1) / 2;
        // Five RLE4 indices fill 3 bytes and occupy 4. The padding must be present too, because
        // the offset moves past it.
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
        // A pixel beyond the right edge still counts as success, and the cursor stays at the
        // width.
        if (m_x < m_header.width) {
            std::memcpy(m_image.Pixel(m_x, m_header.height - 1 - m_y),
                        m_header.palette[index].data(), 4);
            ++m_x;
        }
        return true;
    }

    bool Rle8() const { return m_header.compression == kBmpRle8; }

    const BmpHeader& m_header;
    Image& m_image;
    // Cursor counted from the bottom-left corner. While painting goes on, m_x stays within 0 to
    // the width and m_y within 0 to the height, both ends included.
    int m_x = 0, m_y = 0;
};

}  // namespace

bool IsRleBmp(std::span<const uint8_t> bytes) {
    const uint32_t compression = BmpCompression(bytes);
    return compression == kBmpRle8 || compression == kBmpRle4;
}

bool ReadRleBmp(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    out = Image{};
    if (!IsRleBmp(bytes)) return Fail(error, "bmp: not run-length compressed");
    BmpHeader header;
    if (!ReadHeader(bytes, header, error)) return false;
    Image image;
    image.width = header.width;
    image.height = header.height;
    // The painter never clears a pixel, so those it passes over keep this zero fill.
    image.bgra.assign(size_t(header.width) * size_t(header.height) * 4, 0);
    if (!cRunPainter(header, image).Paint(error)) return false;
    out = std::move(image);
    return true;
}
