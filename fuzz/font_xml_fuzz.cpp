// The XML font, as a font declared in a resource list reads the children of its element.
#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "graphics/text/font_parser.h"
#include "graphics/text/font_resource.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto stream = fuzz::StreamOf(data, size);
    cXmlDocument document;
    document.LoadFile(*stream);
    FontDescription font;
    cFontParser parser(font, "fuzz");
    parser.Parse(&document.GetRoot());
    return 0;
}
