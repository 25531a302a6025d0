// The DDS reader on its own, which the image codec calls for files with the DDS magic; here
// every input reaches it, magic or not.
#include "graphics/image/dds_reader.h"
#include "graphics/image/image.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Image image;
    std::string error;
    ReadDds({data, size}, image, error);
    return 0;
}
