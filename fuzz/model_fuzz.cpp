// The model file, as a model resource loads it, then the instance a model visual builds on it:
// its animator (skeletal, morphing or sprite sheet) bound to the data and run for a few frames.
#include "graphics/model/model.h"
#include "graphics/model/model_controller_base.h"
#include "graphics/model/model_holder.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cModel model;
    if (!model.Load(data, size, "fuzz")) return 0;
    ModelHolder holder;
    holder.model = &model;
    cModelControllerBase instance(holder);
    for (int frame = 0; frame < 3; ++frame) instance.Update(1.0f / 60.0f);
    return 0;
}
