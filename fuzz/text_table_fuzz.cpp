// The compiled text table, as a text resource of a pack loads.
#include "core/files/memory_stream.h"
#include "core/text/text_table.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto stream = fuzz::StreamOf(data, size);
    TextTable table;
    ReadTextTable(*stream, table);
    return 0;
}
