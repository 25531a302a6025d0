// The one translation unit holding stb_image and stb_image_write.
#include <cstring>
#include <memory>

#include "graphics/image/bmp_header.h"
#include "graphics/image/bmp_reader.h"
#include "graphics/image/bmp_rle_reader.h"
#include "graphics/image/dds_reader.h"
#include "graphics/image/image.h"
#include "graphics/image/stb_guards.h"
#include "graphics/image/tga_header.h"
#include "graphics/image/tga_reader.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
// Never reached from DecodeImage, which reads every TGA itself first: the location benchmark's
// plain reads measure the floor of a load with stb_image's own decoders.
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

// Copies whole pixels, red and blue exchanged; `to` may be `from`. Whole pixels as 32-bit words,
// so the compiler can do several at a time.
void CopySwappingRedBlue(const uint8_t* from, uint8_t* to, size_t bytes) {
    for (size_t i = 0; i + 3 < bytes; i += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, from + i, 4);
        pixel = (pixel & 0xff00ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16);
        std::memcpy(to + i, &pixel, 4);
    }
}

void SwapRedBlue(uint8_t* pixels, size_t bytes) {
    CopySwappingRedBlue(pixels, pixels, bytes);
}

void SwapRedBlue(std::vector<uint8_t>& pixels) {
    SwapRedBlue(pixels.data(), pixels.size());
}

// stb_image grows its buffer to a PNG data chunk's stated length before reading the chunk, so
// every chunk up to the end marker must lie inside the file; and it copies an empty data chunk
// into a buffer it may not have made yet. Whole empty data chunks are dropped before this, so
// one still here is cut short: the file is damaged.
bool PngChunksFit(std::span<const uint8_t> bytes) {
    constexpr size_t kSignature = 8, kChunkHeader = 8, kChunkCrc = 4;  // header: length, type
    if (bytes.size() < kSignature || std::memcmp(bytes.data(), "\x89PNG", 4) != 0) return true;
    size_t offset = kSignature;
    while (bytes.size() - offset >= kChunkHeader) {
        const uint8_t* chunk = bytes.data() + offset;
        const uint64_t length = uint64_t{chunk[0]} << 24 | uint64_t{chunk[1]} << 16 |
                                uint64_t{chunk[2]} << 8 | chunk[3];
        const size_t left = bytes.size() - offset - kChunkHeader;
        if (length > left) return false;
        if (length == 0 && std::memcmp(chunk + 4, "IDAT", 4) == 0) return false;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0 || left - length < kChunkCrc) return true;
        offset += kChunkHeader + size_t(length) + kChunkCrc;
    }
    return true;
}

struct FreeStbPixels {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};
using StbPixels = std::unique_ptr<stbi_uc, FreeStbPixels>;

// The picture as RGBA rows; null with the reason when the bytes are refused or do not decode.
StbPixels LoadWithStb(std::span<const uint8_t> bytes, int& width, int& height, std::string& error) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "image too large";
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int channels = 0;
    // The header's size is checked before the decoder allocates for it.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not an image";
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        error = "image size out of range";
        return nullptr;
    }
    if (!PngChunksFit(bytes)) {
        error = "damaged PNG chunk";
        return nullptr;
    }
    if (!FileCanHold(bytes, width, height)) {
        error = "image size larger than its file can hold";
        return nullptr;
    }
    StbPixels pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4));
    if (!pixels) error = stbi_failure_reason() ? stbi_failure_reason() : "decoding failed";
    return pixels;
}

bool DecodeWithStb(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    int width = 0, height = 0;
    const StbPixels pixels = LoadWithStb(bytes, width, height, error);
    if (!pixels) return false;
    out.width = width;
    out.height = height;
    out.bgra.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4);
    SwapRedBlue(out.bgra);
    return true;
}

// The checks and repairs before stb_image: damaged JPEG tables refused, empty PNG data chunks
// dropped (`bytes` then views `repaired`). False with the reason when refused.
bool PrepareForStb(std::span<const uint8_t>& bytes, std::vector<uint8_t>& repaired,
                   std::string& error) {
    if (!CheckJpegTables(bytes, error)) return false;
    if (DropEmptyPngData(bytes, repaired)) bytes = repaired;
    return true;
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool DecodeImage(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    out = Image{};
    if (IsDds(bytes)) return ReadDds(bytes, out, error);
    if (IsRleBmp(bytes)) return ReadRleBmp(bytes, out, error);
    if (IsBmp(bytes)) return ReadBmp(bytes, out, error);
    if (IsTga(bytes)) return ReadTga(bytes, out, error);
    std::vector<uint8_t> repaired;
    if (!PrepareForStb(bytes, repaired, error)) return false;
    Image image;
    if (!DecodeWithStb(bytes, image, error)) return false;
    out = std::move(image);
    return true;
}

std::vector<uint8_t> EncodeImage(const Image& image, ImageFileType type) {
    std::vector<uint8_t> file;
    if (image.Empty()) return file;
    std::vector<uint8_t> rgba = image.bgra;
    SwapRedBlue(rgba);
    const int w = image.width, h = image.height;
    switch (type) {
        case ImageFileType::Png:
            stbi_write_png_to_func(AppendBytes, &file, w, h, 4, rgba.data(), w * 4);
            break;
        case ImageFileType::Bmp:
            stbi_write_bmp_to_func(AppendBytes, &file, w, h, 4, rgba.data());
            break;
        case ImageFileType::Tga:
            stbi_write_tga_to_func(AppendBytes, &file, w, h, 4, rgba.data());
            break;
        case ImageFileType::Jpg:
            stbi_write_jpg_to_func(AppendBytes, &file, w, h, 4, rgba.data(), 90);
            break;
    }
    return file;
}
