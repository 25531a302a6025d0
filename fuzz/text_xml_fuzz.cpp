// The XML form of the texts, as the text manager merges a text document.
#include "core/files/memory_stream.h"
#include "core/text/text_manager.h"
#include "core/xml/xml_document.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto stream = fuzz::StreamOf(data, size);
    cXmlDocument document;
    document.LoadFile(*stream);
    cTextManager::Instance()->LoadTexts(document);
    // Each input starts from no texts.
    delete cTextManager::InstancePointer();
    return 0;
}
