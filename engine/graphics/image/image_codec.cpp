// The one translation unit holding stb_image and stb_image_write.
#include <cstring>

#include "graphics/image/dds_reader.h"
#include "graphics/image/image.h"
#include "graphics/image/stb_guards.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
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

void SwapRedBlue(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
}

// The most pixels a file of this many bytes can really hold. The decoders allocate for the
// header's size before they read the data, so a short file must not claim a large picture.
// PNG's deflate expands at most about 1032:1 and a JPEG needs a few bits per 8x8 block; a TGA
// run packet gives at most 128 pixels for its two bytes; a BMP (uncompressed only) gives eight
// pixels per byte at most.
uint64_t MaxPixelsFor(std::span<const uint8_t> bytes) {
    const bool png = bytes.size() >= 4 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0;
    const bool jpeg = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    const bool bmp = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    const uint64_t perByte = png || jpeg ? 1032 : bmp ? 8 : 64;
    return uint64_t(bytes.size()) * perByte;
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

bool DecodeWithStb(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "image too large";
        return false;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The header's size is checked before the decoder allocates for it.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not an image";
        return false;
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        error = "image size out of range";
        return false;
    }
    if (!PngChunksFit(bytes)) {
        error = "damaged PNG chunk";
        return false;
    }
    if (uint64_t(width) * uint64_t(height) > MaxPixelsFor(bytes)) {
        error = "image size larger than its file can hold";
        return false;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "decoding failed";
        return false;
    }
    out.width = width;
    out.height = height;
    out.bgra.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    SwapRedBlue(out.bgra);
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
    if (!CheckJpegTables(bytes, error)) return false;
    std::vector<uint8_t> repaired;
    if (DropEmptyPngData(bytes, repaired)) bytes = repaired;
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
