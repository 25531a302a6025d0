/*
 * Decides whether a produced picture matches its reference closely enough, and keeps evidence when
 * it does not. Both files are decoded first, and unequal sizes end the comparison before any pixel
 * is touched. One pass then counts the differing pixels and paints the difference picture, which
 * reaches the disk only when the count exceeds the tolerated share. An empty string means a match
 * throughout.
 */
#include "app/support/picture_check.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "graphics/image/image.h"

namespace app_testing {

namespace fs = std::filesystem;

namespace {

// On failure `error` names the path, so the caller can pass it on without saying which of the two
// pictures was at fault.
bool ReadPicture(const fs::path& path, Image& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path.string();
        return false;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    if (DecodeImage(bytes, out, error)) return true;
    error = path.string() + ": " + error;
    return false;
}

void WritePicture(const fs::path& path, const Image& image) {
    const std::vector<uint8_t> png = EncodeImage(image, ImageFileType::Png);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// Alpha is not compared. The limit itself still passes: with a channel of 24, values 100 and 124
// count as equal, 100 and 125 do not.
bool PixelDiffers(const uint8_t* a, const uint8_t* b, int channel) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(int(a[c]) - int(b[c])) > channel) return true;
    }
    return false;
}

}  // namespace

std::string ComparePicture(const fs::path& reference, const fs::path& produced,
                           const fs::path& failures, const PictureTolerance& tolerance) {
    Image expected, actual;
    std::string error;
    if (!ReadPicture(reference, expected, error) || !ReadPicture(produced, actual, error)) {
        return error;
    }
    if (expected.width != actual.width || expected.height != actual.height) {
        return produced.string() + " is " + std::to_string(actual.width) + "x" +
               std::to_string(actual.height) + ", its reference " +
               std::to_string(expected.width) + "x" + std::to_string(expected.height);
    }
    // A copy, because the loop darkens it in place while `expected` must keep its values for the
    // comparison.
    Image difference = expected;
    size_t differing = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            uint8_t* shown = difference.Pixel(x, y);
            const bool differs = PixelDiffers(expected.Pixel(x, y), actual.Pixel(x, y),
                                              tolerance.channel);
            differing += differs;
            for (int c = 0; c < 3; ++c) shown[c] = uint8_t(shown[c] / 4);
            if (differs) shown[2] = 255;  // B, G, R: red
        }
    }
    const size_t pixels = size_t(expected.width) * size_t(expected.height);
    // For 1024x768 and a share of 0.02 the limit is 15728.64, so 15728 differing pixels pass and
    // 15729 fail.
    if (double(differing) <= tolerance.pixelShare * double(pixels)) return {};
    fs::create_directories(failures);
    // A reference menu.png yields menu.png and menu.difference.png, so references with equal stems
    // overwrite each other's pictures here.
    const std::string name = reference.stem().string();
    WritePicture(failures / (name + ".png"), actual);
    WritePicture(failures / (name + ".difference.png"), difference);
    return name + ": " + std::to_string(differing) + " of " + std::to_string(pixels) +
           " pixels differ; the picture and the difference are in " + failures.string();
}

}  // namespace app_testing
