/*
 * Keeps a process-wide list of factory functions and offers a stream to them in turn until one
 * returns a decoder.
 */
#include "sound/sound_decoder_factory.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

std::mutex g_lock;

std::vector<SoundDecoderFactory>& Factories() {
    static std::vector<SoundDecoderFactory> factories;
    return factories;
}

}  // namespace

void AddSoundDecoderFactory(SoundDecoderFactory factory) {
    std::lock_guard lock(g_lock);
    auto& factories = Factories();
    if (factory && std::find(factories.begin(), factories.end(), factory) == factories.end())
        factories.push_back(factory);
}

std::unique_ptr<cSoundDecoder> CreateSoundDecoder(std::unique_ptr<cStream> stream) {
    if (!stream) return nullptr;
    std::vector<SoundDecoderFactory> factories;
    {
        // The list is copied so that the mutex is free while the factories run; one of them could
        // then register another without a deadlock.
        std::lock_guard lock(g_lock);
        factories = Factories();
    }
    const int start = stream->GetPosition();
    for (SoundDecoderFactory factory : factories) {
        std::unique_ptr<cSoundDecoder> decoder = factory(stream);
        if (decoder) return decoder;
        // A factory that took the stream but returned no decoder leaves nothing to rewind or offer
        // further.
        if (!stream) return nullptr;
        stream->Seek(start, kSeekBegin);
    }
    return nullptr;
}
