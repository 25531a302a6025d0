// The compiled font description, as a font resource of a pack loads.
#include "core/files/memory_stream.h"
#include "graphics/text/font_resource.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto stream = fuzz::StreamOf(data, size);
    FontDescription font;
    ReadFontDescription(*stream, "fuzz", font);
    return 0;
}
