// The hardware cursor file, as a cursor resource loads.
#include "scene/cursor_resource.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CursorImage cursor;
    std::string error;
    ReadCursorImage({data, size}, cursor, error);
    return 0;
}
