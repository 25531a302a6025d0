// Where mixed sound goes. A backend pulls frames from the mixer on its own schedule; the table
// lists every backend by name, and demand-only ones are used only when asked for by name.
#pragma once

#include <memory>
#include <span>
#include <string>

namespace platform {

class AudioMixer;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Begins pulling from `mixer`, which outlives the backend; false when the output cannot open.
    virtual bool Start(AudioMixer& mixer) = 0;
    // Stops pulling; Start may not be called again. Destructors call it too.
    virtual void Stop() {}
};

struct AudioBackendEntry {
    const char* name;
    std::unique_ptr<AudioBackend> (*create)();
    bool demandOnly;
};

// In order of preference: "sdl" (SDL's own driver choice, SDL_AUDIODRIVER honoured), then the
// demand-only "dummy" and "disk" (SDL drivers), "silent" and "manual".
std::span<const AudioBackendEntry> AudioBackends();

// The entry called `name`, or null.
const AudioBackendEntry* FindAudioBackend(const std::string& name);

}  // namespace platform
