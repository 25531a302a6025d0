// The alpha texture file (aimg), as its resource loads: split into the colour picture and the
// mask, each then decoded.
#include "graphics/image/image.h"
#include "graphics/texture_resource.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AlphaImageParts parts;
    std::string error;
    if (!SplitAlphaImage({data, size}, parts, error) || parts.colour.empty()) return 0;
    Image colour;
    if (!DecodeImage(parts.colour, colour, error) || parts.mask.empty()) return 0;
    Image mask;
    DecodeImage(parts.mask, mask, error);
    return 0;
}
