// Pictures of the game's frames compared with reference pictures kept in the source tree. The
// software rasteriser rounds differently from one build or machine to the next, and particles
// and looping clips may stand a frame apart, so a picture matches its reference when few of
// its pixels differ by more than a little.
#pragma once

#include <filesystem>
#include <string>

namespace app_testing {

struct PictureTolerance {
    int channel = 24;         // a pixel differs when a colour channel is further off than this
    double pixelShare = 0.02;  // the picture matches while at most this share of pixels differ
};

// Empty when `produced` matches `reference`, else why not; a mismatch writes the picture and a
// picture of the difference (the differing pixels red over the reference, dimmed) into
// `failures`, named after the reference.
std::string ComparePicture(const std::filesystem::path& reference,
                           const std::filesystem::path& produced,
                           const std::filesystem::path& failures,
                           const PictureTolerance& tolerance = {});

}  // namespace app_testing
