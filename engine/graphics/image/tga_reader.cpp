#include "graphics/image/tga_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "graphics/image/image_bytes.h"
#include "graphics/image/tga_header.h"

using image_bytes::Fail;
using image_bytes::U16;

namespace {

using Bgra = std::array<uint8_t, 4>;

constexpr Bgra kOpaqueBlack = {0, 0, 0, 255};

uint8_t Widen5(unsigned value) {
    return static_cast<uint8_t>(value << 3 | value >> 2);
}

// A stored colour: grey (8 bits, or 16 with an alpha byte), five bits each of blue, green and
// red from the low end with the top bit as alpha (15 or 16), or B, G, R and A bytes (24, 32).
Bgra ColourAt(const uint8_t* p, int bits, bool grey, bool alpha) {
    switch (bits) {
        case 8:
            return {p[0], p[0], p[0], 255};
        case 15:
        case 16: {
            if (grey) return {p[0], p[0], p[0], alpha ? p[1] : uint8_t{255}};
            const unsigned v = p[0] | unsigned{p[1]} << 8;
            const bool opaque = !alpha || bits == 15 || (v & 0x8000u);
            return {Widen5(v & 31), Widen5(v >> 5 & 31), Widen5(v >> 10 & 31),
                    opaque ? uint8_t{255} : uint8_t{0}};
        }
        case 24:
            return {p[0], p[1], p[2], 255};
        default:
            return {p[0], p[1], p[2], alpha ? p[3] : uint8_t{255}};
    }
}

// The colour of a stored pixel: its own, or the map entry its index names.
class cColours {
public:
    explicit cColours(const TgaHeader& header) : m_header(header) {}

    Bgra Of(const uint8_t* stored) const {
        const TgaHeader& h = m_header;
        if (h.kind != TgaKind::Mapped)
            return ColourAt(stored, h.bits, h.kind == TgaKind::Grey, h.alpha);
        const uint32_t index = h.bits == 8 ? stored[0] : U16({stored, 2}, 0);
        if (index < h.mapFirst || index - h.mapFirst >= h.mapLength) return kOpaqueBlack;
        const size_t entryBytes = size_t(h.mapBits + 7) / 8;
        return ColourAt(&h.map[(index - h.mapFirst) * entryBytes], h.mapBits, false, h.alpha);
    }

private:
    const TgaHeader& m_header;
};

// Puts the stored pixels in order into the picture: each row from the left or the right, the
// rows from the bottom or the top.
class cPainter {
public:
    cPainter(Image& image, const TgaHeader& header) : m_image(image), m_header(header) {}

    void Put(const Bgra& colour, uint64_t times) {
        for (; times > 0; --times) {
            const int x = m_header.rightToLeft ? m_image.width - 1 - m_column : m_column;
            const int y = m_header.topDown ? m_row : m_image.height - 1 - m_row;
            std::memcpy(m_image.Pixel(x, y), colour.data(), 4);
            m_anyAlpha = m_anyAlpha || colour[3] != 0;
            if (++m_column == m_image.width) {
                m_column = 0;
                ++m_row;
            }
        }
    }

    bool AnyAlpha() const { return m_anyAlpha; }

private:
    Image& m_image;
    const TgaHeader& m_header;
    int m_column = 0, m_row = 0;
    bool m_anyAlpha = false;
};

// Walks the run-length packets at the start of `data` until they give `count` pixels, handing
// each packet's stored pixels to `paint(stored, times)`: a header byte (the top bit for a run,
// the low seven for the count less one), then one pixel for a run or every pixel of the packet.
// A packet that reaches past the last pixel is taken up to it. False when the packets end early.
template <class Paint>
bool WalkPackets(std::span<const uint8_t> data, size_t pixelBytes, uint64_t count, Paint&& paint) {
    size_t at = 0;
    for (uint64_t given = 0; given < count;) {
        if (at >= data.size()) return false;
        const uint8_t head = data[at++];
        const bool run = (head & 0x80u) != 0;
        const uint64_t pixels = std::min<uint64_t>((head & 0x7fu) + 1, count - given);
        const uint64_t stored = run ? pixelBytes : pixels * pixelBytes;
        if (stored > data.size() - at) return false;
        if (run) {
            paint(&data[at], pixels);
        } else {
            for (uint64_t i = 0; i < pixels; ++i) paint(&data[at + size_t(i) * pixelBytes], 1);
        }
        at += size_t(stored);
        given += pixels;
    }
    return true;
}

bool PixelsFit(const TgaHeader& header, size_t pixelBytes, uint64_t count) {
    if (!header.runLength) return count * pixelBytes <= header.pixels.size();
    return WalkPackets(header.pixels, pixelBytes, count, [](const uint8_t*, uint64_t) {});
}

}  // namespace

bool ReadTga(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    out = Image{};
    TgaHeader header;
    if (!ReadTgaHeader(bytes, header, error)) return false;
    const size_t pixelBytes = size_t(header.bits + 7) / 8;
    const uint64_t count = uint64_t(header.width) * uint64_t(header.height);
    if (!PixelsFit(header, pixelBytes, count)) return Fail(error, "tga: pixel data cut short");
    Image image;
    image.width = header.width;
    image.height = header.height;
    image.bgra.resize(size_t(count) * 4);
    const cColours colours(header);
    cPainter painter(image, header);
    const auto paint = [&](const uint8_t* stored, uint64_t times) {
        painter.Put(colours.Of(stored), times);
    };
    if (header.runLength) {
        WalkPackets(header.pixels, pixelBytes, count, paint);
    } else {
        for (uint64_t i = 0; i < count; ++i) paint(&header.pixels[size_t(i) * pixelBytes], 1);
    }
    if (!painter.AnyAlpha()) image_bytes::MakeOpaque(image.bgra);
    out = std::move(image);
    return true;
}
