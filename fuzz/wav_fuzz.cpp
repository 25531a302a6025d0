// A WAV file, as a sound resource makes its decoder and a channel plays it.
#include "core/files/memory_stream.h"
#include "sound/wav_decoder.h"
#include "support/fuzz_support.h"
#include "support/sound_reads.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<cStream> stream = fuzz::StreamOf(data, size);
    std::unique_ptr<cSoundDecoder> decoder = cWavDecoder::Create(stream);
    if (decoder) fuzz::ReadWholeSound(*decoder);
    return 0;
}
