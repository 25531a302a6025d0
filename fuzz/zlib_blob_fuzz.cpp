// The "Zlib" archiver method, as a pack entry of that method is unpacked when it loads.
#include "core/files/memory_stream.h"
#include "core/resources/zlib_archiver.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto blob = fuzz::StreamOf(data, size);
    cMemoryStream unpacked;
    cZlibArchiver archiver;
    archiver.Decompress(*blob, unpacked);
    return 0;
}
