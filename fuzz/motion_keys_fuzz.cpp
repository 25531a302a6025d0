// The motion file, as a motion resource loads.
#include "core/files/memory_stream.h"
#include "scene/motion_keys.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto stream = fuzz::StreamOf(data, size);
    MotionKeys keys;
    ReadMotionKeys(*stream, keys);
    return 0;
}
