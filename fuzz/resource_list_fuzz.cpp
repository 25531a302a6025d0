// A ".resource" list, as a folder group reads one from its file: every declared resource is
// made by its type's factory and reads its own element (scenes, fonts, texts and the rest).
#include <vector>

#include "core/resources/resource.h"
#include "core/resources/resource_manager.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteTempFile("fuzz.resource", data, size);
    std::vector<cResource*> declared;
    cResourceManager::Instance()->LoadResourceFile(path, declared);
    for (cResource* resource : declared) delete resource;
    return 0;
}
