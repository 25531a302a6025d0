/*
 * Maps backend names to functions that create them, so a caller can pick an output by name or walk
 * the table in order. Creating a backend does not start it.
 */
#include "platform/audio/audio_backend.h"

#include "platform/audio/manual_backend.h"
#include "platform/audio/silent_backend.h"
#include "platform/sdl/audio_output.h"

namespace platform {
namespace {

template <class T>
std::unique_ptr<AudioBackend> Make() {
    return std::make_unique<T>();
}

std::unique_ptr<AudioBackend> MakeSdl() {
    return std::make_unique<SdlAudioOutput>("");
}
std::unique_ptr<AudioBackend> MakeDummy() {
    return std::make_unique<SdlAudioOutput>("dummy");
}
std::unique_ptr<AudioBackend> MakeDisk() {
    return std::make_unique<SdlAudioOutput>("disk");
}

// Order matters: AudioSystem tries the entries that are not demand-only from the top. It also
// looks up "silent" without a null check, so that entry must stay.
const AudioBackendEntry kBackends[] = {
    {"sdl", MakeSdl, false},
    {"dummy", MakeDummy, true},
    {"disk", MakeDisk, true},
    {"silent", Make<SilentBackend>, true},
    {"manual", Make<ManualBackend>, true},
};

}  // namespace

std::span<const AudioBackendEntry> AudioBackends() {
    return kBackends;
}

// The match is exact and case-sensitive; the returned entry lives as long as the program.
const AudioBackendEntry* FindAudioBackend(const std::string& name) {
    for (const AudioBackendEntry& entry : kBackends)
        if (name == entry.name) return &entry;
    return nullptr;
}

}  // namespace platform
