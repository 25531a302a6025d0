// The XML reader, as the configuration and the resource lists load a whole file.
#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto stream = fuzz::StreamOf(data, size);
    cXmlDocument document;
    if (document.LoadFile(*stream)) document.ToText();
    return 0;
}
