// A "sound" resource (wav and ogg files, or pack entries of that type). Loading makes the
// sound's one decoder without decoding anything; channels stream from it while it plays.
// The decoder's address is the sound's identity while it is loaded.
#pragma once

#include <memory>

#include "core/files/stream.h"
#include "core/resources/resource.h"
#include "sound/sound_decoder.h"

class cSoundResource : public cTypedResource<cSoundResource> {
public:
    static constexpr const char* kLookupWord = "sound";
    // Sounds at least this large (music) stay uncompressed in packs, so they stream.
    static constexpr unsigned kCompressibleBelow = 500000;

    cSoundResource(const std::string& name, const ResourceSource& source);
    ~cSoundResource() override;

    bool Load() override;
    bool Unload() override;
    bool IsCompressible() override;
    const char* GetTypeName() override { return "sound"; }

    // Null while unloaded or when no decoder accepted the data.
    cSoundDecoder* decoder = nullptr;

private:
    void SetDecoder(std::unique_ptr<cSoundDecoder> next);
};

// Registers the "sound" type, its "wav" and "ogg" extensions and the Ogg and WAV decoders; a
// start-up step, before any group is loaded.
void RegisterSoundResourceType();
