// A picture file (PNG, BMP, TGA, JPEG or DDS), as a texture decodes it.
#include "graphics/image/image.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Image image;
    std::string error;
    DecodeImage({data, size}, image, error);
    return 0;
}
