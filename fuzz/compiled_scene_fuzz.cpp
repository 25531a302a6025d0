// The compiled scene description, as a scene resource of a pack loads, with the engine's
// object types.
#include "core/files/memory_stream.h"
#include "scene/compiled_scene.h"
#include "scene/scene_manager.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto stream = fuzz::StreamOf(data, size);
    const cFactory& types = cSceneManager::Instance()->GetTypeTable();
    SceneNodeDesc root;
    ReadCompiledScene(*stream, "fuzz", types.Count(), types.IndexOf("object"), root);
    return 0;
}
