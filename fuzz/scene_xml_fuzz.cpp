// The XML scene description, as a scene declared in a resource list reads its element.
#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "scene/scene_manager.h"
#include "scene/scene_xml_reader.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto stream = fuzz::StreamOf(data, size);
    cXmlDocument document;
    document.LoadFile(*stream);
    SceneNodeDesc root;
    ReadSceneXml(document.GetRoot(), "fuzz", cSceneManager::Instance()->GetTypeTable(), root);
    return 0;
}
