// The mixer's real output through SDL audio. SDL's callback thread pulls from the mixer; when
// the device's format differs from the mixer's, an SDL audio stream converts rate and format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

struct _SDL_AudioStream;

namespace platform {

class SdlAudioOutput : public AudioBackend {
public:
    // `driver` empty: SDL's own choice (SDL_AUDIODRIVER is honoured); else that SDL driver.
    explicit SdlAudioOutput(std::string driver);
    ~SdlAudioOutput() override;
    bool Start(AudioMixer& mixer) override;
    void Stop() override;

private:
    static void Callback(void* self, uint8_t* stream, int length);
    void Fill(uint8_t* stream, int length);
    bool InitSubsystem();

    std::string m_driver;
    AudioMixer* m_mixer = nullptr;
    uint32_t m_device = 0;
    _SDL_AudioStream* m_converter = nullptr;
    std::vector<int16_t> m_scratch;
    bool m_subsystem = false;
};

}  // namespace platform
