/*
 * Turns a resource's data into a decoder on Load and deletes it on Unload. Load wraps the data in
 * a stream, unpacked into memory or read through the source, and offers it to the registered
 * factories. RegisterSoundResourceType must run first, as it fills that list.
 */
#include "sound/sound_resource.h"

#include "core/files/memory_stream.h"
#include "core/files/sub_stream.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "sound/ogg_decoder.h"
#include "sound/sound_decoder_factory.h"
#include "sound/wav_decoder.h"

cSoundResource::cSoundResource(const std::string& name, const ResourceSource& source)
    : cTypedResource<cSoundResource>(name, source) {}

cSoundResource::~cSoundResource() {
    SetDecoder(nullptr);
}

void cSoundResource::SetDecoder(std::unique_ptr<cSoundDecoder> next) {
    // The resource owns this raw pointer. Deleting null does nothing, so a first load and a
    // repeated unload need no check.
    delete decoder;
    decoder = next.release();
}

bool cSoundResource::Load() {
    ResourceSource& source = GetSource();
    std::unique_ptr<cStream> stream;
    if (!source.method.empty()) {
        // A packed entry is unpacked whole; a failed unpack leaves an empty stream.
        auto memory = std::make_unique<cMemoryStream>();
        source.ReadAll(*memory);
        stream = std::move(memory);
    } else {
        cStream* opened = source.OpenStream();
        if (!opened) {
            LOG_WARNING("Sound %s has no data", GetName().c_str());
            SetDecoder(nullptr);
            return false;
        }
        opened->Seek(0, kSeekBegin);
        // The decoder takes over the stream it is given, while the opened one stays with the
        // source until Unload clears it; hence a sub-stream over the whole length.
        stream = std::make_unique<cSubStream>(opened, 0, opened->GetSize());
    }
    SetDecoder(CreateSoundDecoder(std::move(stream)));
    if (!decoder) LOG_WARNING("Sound %s: no decoder accepts its data", GetName().c_str());
    return decoder != nullptr;
}

bool cSoundResource::Unload() {
    // Deleted before the source's stream is dropped, since the decoder may read through it.
    SetDecoder(nullptr);
    // A file opened for streaming is closed with its decoder, or every sound ever played
    // would keep a descriptor open.
    if (!GetSource().path.empty()) GetSource().SetStream(nullptr);
    return true;
}

bool cSoundResource::IsCompressible() {
    // 499999 bytes may be compressed, 500000 may not.
    return GetSource().GetSize() < kCompressibleBelow;
}

void RegisterSoundResourceType() {
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType("sound", CreateResourceOf<cSoundResource>);
    manager->RegisterExtension("wav", "sound");
    manager->RegisterExtension("ogg", "sound");
    // Ogg is tried before WAV, because factories are asked in the order they were added.
    AddSoundDecoderFactory(cOggDecoder::Create);
    AddSoundDecoderFactory(cWavDecoder::Create);
}

cSoundResource* cResourceManager::GetSound(const std::string& name) {
    return Find<cSoundResource>(name);
}
